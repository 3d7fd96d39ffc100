#include "engine/reflect/json_writer.h"

#include "engine/core/scene_object.h"

namespace engine {

Json JsonWriter::ReferenceName(const Object* target) {
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    if (auto* c = dynamic_cast<const Component*>(target)) object = c->OwnerPtr();
    if (!object) return target->Name();
    // A template is the root of a dormant tree and is named as an asset.
    if (!object->GetScene() && !object->Parent()) return object->Name();
    // Appended rather than "/" + path: GCC 12 at -O3 warns falsely on that concatenation.
    std::string path(1, '/');
    path += object->Path();
    return path;
}

}  // namespace engine
