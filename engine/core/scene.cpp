#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace engine {

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (auto& root : _roots)
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    return nullptr;
}

}  // namespace engine
