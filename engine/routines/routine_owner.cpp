/*
 * Holds the started routines of one owner and starts or stops them through RoutineScheduler.
 * Starting adopts the coroutine into a shared state and then resumes it; the scheduler calls
 * Forget once it has ended or been stopped.
 */
#include "engine/routines/routine_owner.h"

#include <algorithm>

#include "engine/routines/scheduler.h"

namespace engine {

RoutineOwner::~RoutineOwner() {
    StopAllRoutines();
}

RoutineStatePtr RoutineOwner::Adopt(Routine::Handle handle) {
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = this;
    // A raw pointer, as the state owns the frame that contains this promise. The awaiters read it,
    // so it must be set before the first resume.
    handle.promise().state = state.get();
    _routines.push_back(state);
    return state;
}

void RoutineOwner::Forget(const RoutineState* state) {
    auto it = std::find_if(_routines.begin(), _routines.end(),
                           [state](const RoutineStatePtr& s) { return s.get() == state; });
    if (it != _routines.end()) _routines.erase(it);
}

RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
    if (!routine.Valid()) return {};
    // The parameter still owns the frame here, so a refused routine is destroyed without having
    // run.
    if (!CanRunRoutines()) {
        OnRoutineRefused();
        return {};
    }
    RoutineStatePtr state = Adopt(routine.Release());
    RoutineScheduler::Resume(state);
    return RoutineHandle(state);
}

void RoutineOwner::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.Lock(); s && s->owner == this) RoutineScheduler::Stop(*s);
}

void RoutineOwner::StopAllRoutines() {
    // Stopping can run destructors that start or stop routines of this owner: work on a copy.
    while (!_routines.empty()) {
        std::vector<RoutineStatePtr> all;
        // Forget finds nothing to erase for the routines swapped out; ones started meanwhile land
        // in the emptied list and are stopped in the next round.
        all.swap(_routines);
        for (auto& s : all) RoutineScheduler::Stop(*s);
    }
}

size_t RoutineOwner::RunningRoutines() const {
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(),
                      [](const RoutineStatePtr& s) { return !s->Finished(); }));
}

}  // namespace engine
