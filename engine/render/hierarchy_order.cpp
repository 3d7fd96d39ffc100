#include "engine/render/hierarchy_order.h"

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {

HierarchyKey KeyOf(const Component& component) {
    HierarchyKey key;
    const SceneObject& owner = component.Owner();
    const auto& components = owner.Components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == &component) key.component = static_cast<int>(i);
    for (const SceneObject* o = &owner; o; o = o->Parent()) key.path.push_back(o->SiblingIndex());
    const Scene* scene = owner.OwningScene();
    key.path.push_back(scene ? scene->Handle() : -1);
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

}  // namespace engine
