#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_listener.h"

namespace engine::physics_detail {

// Calls notify(listener) on every active and enabled PhysicsListener of the object. The list is
// taken first: a listener may add, remove or disable components.
template <class F>
void NotifyListeners(SceneObject& object, F&& notify) {
    std::vector<Ref<Component>> listeners;
    for (auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<PhysicsListener*>(c.get()))
            listeners.emplace_back(c.get());
    for (auto& ref : listeners)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
            notify(*dynamic_cast<PhysicsListener*>(c));
}

}  // namespace engine::physics_detail
