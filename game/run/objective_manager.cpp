/*
 * Owns the tracked objectives, ticks them and announces changes to the list. _tracked holds
 * ownership and _view holds raw pointers in the same order for ticking and events, so both must
 * change together. Finished objectives are only noted when their disposed event arrives, then
 * removed in FixedUpdate.
 */
#include "game/run/objective_manager.h"

#include <algorithm>

#include "game/core/events/run_events.h"
#include "game/core/game_events.h"

namespace game {

void ObjectiveManager::Install() {
    GameEvents::Subscribe<ObjectiveDisposedEvent>(this, &ObjectiveManager::OnObjectiveDisposed);
    GameEvents::Subscribe<StageLoadingEvent>(this, &ObjectiveManager::OnStageLoading);
}

Objective* ObjectiveManager::Track(std::unique_ptr<Objective> objective) {
    if (!objective) return nullptr;
    // Taken before the move below, which leaves the unique pointer empty.
    Objective* tracked = objective.get();
    _tracked.push_back(std::move(objective));
    _view.push_back(tracked);
    GameEvents::Raise(ObjectiveTrackedEvent(tracked));
    RaiseListChanged();
    return tracked;
}

void ObjectiveManager::DisposeAll() {
    for (const auto& objective : _tracked) objective->Release();
    // The list event goes out empty before the objectives themselves go.
    std::vector<std::unique_ptr<Objective>> gone = std::move(_tracked);
    _tracked.clear();
    _view.clear();
    // These pointers refer to objectives about to be destroyed, so none may remain for the next
    // FixedUpdate.
    _finished.clear();
    _dirty = false;
    RaiseListChanged();
}

void ObjectiveManager::FixedUpdate() {
    // By index: a tick may track another objective.
    for (size_t i = 0; i < _view.size(); ++i)
        if (!_view[i]->Completed()) _view[i]->Tick();
    if (!_dirty) return;
    std::vector<std::unique_ptr<Objective>> gone;
    for (Objective* finished : _finished) {
        auto it = std::find_if(_tracked.begin(), _tracked.end(),
                               [finished](const auto& o) { return o.get() == finished; });
        // An objective noted twice, or no longer tracked, is passed over.
        if (it == _tracked.end()) continue;
        // Ownership moves to the local list, so the objective lives until the changed list has
        // been announced.
        gone.push_back(std::move(*it));
        _tracked.erase(it);
        std::erase(_view, finished);
    }
    _finished.clear();
    _dirty = false;
    RaiseListChanged();
}

void ObjectiveManager::OnObjectiveDisposed(const ObjectiveDisposedEvent& e) {
    if (!e.Objective) return;
    // The event is raised from the objective's own Finish, so destroying it here could free it
    // while its method still runs.
    _finished.push_back(e.Objective);
    _dirty = true;
}

void ObjectiveManager::OnStageLoading(const StageLoadingEvent&) {
    DisposeAll();
}

void ObjectiveManager::RaiseListChanged() {
    GameEvents::Raise(ObjectiveListChangedEvent(_view));
}

}  // namespace game
