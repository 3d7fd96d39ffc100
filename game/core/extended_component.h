#pragma once

#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

struct StageLoadingEvent;
struct StageLoadedEvent;

// A component that hands out pooled copies of templates (effect objects of skills, item views) and
// keeps them out of harm's way while stages change: during a stage load they wait, inactive, under
// this component's object, and afterwards they go back to the root of the scene.
//
// Subclasses that override Awake or OnDestroy call these versions too.
class ExtendedComponent : public engine::Component {
public:
    // An idle copy of the template made earlier by this component, or a new one. Either way it
    // comes back inactive: the caller places and activates it, and deactivating it returns it.
    template <class T>
    T* Get(const T& prefab) {
        static_assert(std::is_base_of_v<engine::Component, T>);
        return static_cast<T*>(Instance(prefab));
    }
    // Destroys every copy that still exists and forgets them all.
    void DestroyInstances();
    size_t InstanceCount() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    ExtendedComponent() = default;

private:
    struct Pooled {
        engine::Ref<engine::Component> instance;
        engine::Ref<engine::Component> prefab;
    };
    struct TypePool {
        std::type_index type;
        std::vector<Pooled> instances;
    };

    engine::Component* Instance(const engine::Component& prefab);
    void OnStageLoading(const StageLoadingEvent& e);
    void OnStageLoaded(const StageLoadedEvent& e);

    std::vector<TypePool> _instances;  // in first-use order, so teardown order is fixed
};

}  // namespace game
