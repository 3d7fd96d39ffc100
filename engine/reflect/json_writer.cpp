#include "engine/reflect/json_writer.h"

#include "engine/core/scene_object.h"

namespace engine {

Json JsonWriter::ReferenceName(const Object* target) {
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    if (auto* c = dynamic_cast<const Component*>(target)) object = c->OwnerPtr();
    if (!object) return target->Name();
    // A template is the root of a dormant tree and is named as an asset.
    if (!object->GetScene() && !object->Parent()) return object->Name();
    return "/" + object->Path();
}

}  // namespace engine
