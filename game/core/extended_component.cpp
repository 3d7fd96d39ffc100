#include "game/core/extended_component.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"

namespace game {

void ExtendedComponent::Awake() {
    GameEvents::Subscribe<StageLoadingEvent>(this, &ExtendedComponent::OnStageLoading);
    GameEvents::Subscribe<StageLoadedEvent>(this, &ExtendedComponent::OnStageLoaded);
}

void ExtendedComponent::OnDestroy() {
    StopAllRoutines();
    DestroyInstances();
    GameEvents::Unsubscribe<StageLoadingEvent>(this, &ExtendedComponent::OnStageLoading);
    GameEvents::Unsubscribe<StageLoadedEvent>(this, &ExtendedComponent::OnStageLoaded);
}

engine::Component* ExtendedComponent::Instance(const engine::Component& prefab) {
    const std::type_index type(typeid(prefab));
    auto pool = std::find_if(_instances.begin(), _instances.end(),
                             [&](const TypePool& p) { return p.type == type; });
    if (pool == _instances.end()) pool = _instances.insert(_instances.end(), TypePool{type, {}});

    // Idle means switched off; a copy of another template of the same class is no stand-in.
    for (const Pooled& p : pool->instances) {
        engine::Component* c = p.instance.Get();
        if (c && p.prefab.Get() == &prefab && !c->Owner().ActiveSelf() && !c->IsDestroying())
            return c;
    }

    // The copy holds the same components in the same order, less those being destroyed.
    const engine::SceneObject& source = prefab.Owner();
    size_t index = 0;
    for (const auto& c : source.Components()) {
        if (c.get() == &prefab) break;
        if (!c->IsDestroying()) ++index;
    }

    // Built dormant and switched off before it enters a scene, so it wakes only when used.
    engine::SceneObject* copy = engine::CloneDormant(source);
    copy->SetActive(false);
    engine::World& world = engine::World::Current();
    engine::Scene* scene = world.ActiveScene() ? world.ActiveScene() : Owner().GetScene();
    world.MoveToScene(copy, scene);
    engine::Component* instance = copy->Components()[index].get();
    pool->instances.push_back({instance, const_cast<engine::Component*>(&prefab)});
    return instance;
}

void ExtendedComponent::DestroyInstances() {
    engine::World& world = engine::World::Current();
    for (TypePool& pool : _instances)
        for (Pooled& p : pool.instances)
            if (engine::Component* c = p.instance.Get()) world.Destroy(&c->Owner());
    _instances.clear();
}

size_t ExtendedComponent::InstanceCount() const {
    size_t count = 0;
    for (const TypePool& pool : _instances)
        for (const Pooled& p : pool.instances) count += p.instance ? 1 : 0;
    return count;
}

void ExtendedComponent::OnStageLoading(const StageLoadingEvent&) {
    StopAllRoutines();
    // Nothing this component spawned may stay in the scene that is about to go.
    for (TypePool& pool : _instances)
        for (Pooled& p : pool.instances)
            if (engine::Component* c = p.instance.Get()) {
                c->Owner().SetActive(false);
                c->Owner().SetParent(&Owner());
            }
}

void ExtendedComponent::OnStageLoaded(const StageLoadedEvent&) {
    for (TypePool& pool : _instances)
        for (Pooled& p : pool.instances)
            if (engine::Component* c = p.instance.Get()) c->Owner().SetParent(nullptr);
}

}  // namespace game
