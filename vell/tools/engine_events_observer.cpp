#include "vell/tools/engine_events_observer.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "vell/tools/engine_events_relay.h"

namespace vell {

EngineEventsObserver::EngineEventsObserver() {
    // Made in the scene that survives scene changes.
    engine::SceneObject* host =
        engine::SceneObject::Create(OBJECT_NAME, engine::World::Current().PersistentScene());
    _relay = engine::Ref<EngineEventsRelay>(host->AddComponent<EngineEventsRelay>());
    _relay->SetObserver(this);
}

EngineEventsObserver::~EngineEventsObserver() {
    // The relay must not forward to an observer that is gone.
    if (EngineEventsRelay* relay = _relay.Get()) {
        relay->SetObserver(nullptr);
        if (engine::World::HasCurrent()) engine::World::Current().Destroy(&relay->Owner());
    }
}

}  // namespace vell
