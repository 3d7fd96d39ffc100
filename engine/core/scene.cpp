/*
 * Sets up a scene and finds its roots by name; roots being destroyed are passed over, so they
 * cannot hide a later one of the same name.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace engine {

Scene::Scene(std::string name, int handle, bool dormant)
    : _name(std::move(name)), _handle(handle), _dormant(dormant) {}

// Defined here because deleting the roots needs the complete SceneObject.
Scene::~Scene() = default;

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (auto& root : _roots)
        if (root->Name() == name && !root->IsDestroying()) return root.get();
    return nullptr;
}

}  // namespace engine
