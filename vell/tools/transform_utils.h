#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace vell {

class TransformUtils {
public:
    // "null" for no object, else the names from the root down joined by "/" ("A/B/C").
    static std::string GetPath(const engine::SceneObject* object);
};

}  // namespace vell
