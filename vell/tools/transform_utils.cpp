/*
 * Wraps SceneObject::Path so that log messages can name a null object too.
 */
#include "vell/tools/transform_utils.h"

#include "engine/core/scene_object.h"

namespace vell {

std::string TransformUtils::GetPath(const engine::SceneObject* object) {
    return object ? object->Path() : "null";
}

}  // namespace vell
