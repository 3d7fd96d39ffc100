#pragma once

#include <memory>
#include <vector>

#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/run/objective.h"

namespace game {

struct ObjectiveDisposedEvent;
struct StageLoadingEvent;

// Keeps the goals of the current stage: ticks them in the fixed step, removes finished ones on
// the step after they finished and drops them all when a stage starts loading.
class ObjectiveManager : public Manager {
public:
    void Install() override;
    void FixedUpdate() override;

    // Takes the objective over and raises the tracked and list events.
    Objective* Track(std::unique_ptr<Objective> objective);
    // Releases every tracked objective without disposed events and empties the list.
    void DisposeAll();

    // In the order they were tracked.
    const std::vector<Objective*>& TrackObjectives() const { return _view; }

    template <class V>
    void Visit(V&) {}

private:
    void OnObjectiveDisposed(const ObjectiveDisposedEvent& e);
    void OnStageLoading(const StageLoadingEvent& e);
    void RaiseListChanged();

    std::vector<std::unique_ptr<Objective>> _tracked;
    std::vector<Objective*> _view;
    std::vector<Objective*> _finished;
    bool _dirty = false;
};

inline ObjectiveManager* Game::Objective() {
    return Get<ObjectiveManager>();
}

}  // namespace game
