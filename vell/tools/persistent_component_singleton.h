#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "vell/tools/component_singleton.h"
#include "vell/tools/type_name.h"

namespace vell {

// A component singleton made on demand that lives for the rest of the run: Instance() creates a
// scene object named after T with a T on it when none is registered (or the registered one is
// gone), and the instance's object survives scene changes.
template <class T>
class PersistentComponentSingleton : public ComponentSingleton<T> {
public:
    static T* Instance() {
        if (T* existing = ComponentSingleton<T>::Instance()) return existing;
        engine::World& world = engine::World::Current();
        // Straight into the scene it would be moved to: no stray scene is made for it.
        engine::SceneObject* host =
            engine::SceneObject::Create(SimpleTypeName<T>(), world.PersistentScene());
        host->AddComponent<T>();
        return ComponentSingleton<T>::Instance();
    }

protected:
    void Init() override { engine::World::Current().KeepAcrossScenes(this->OwnerPtr()); }
};

}  // namespace vell
