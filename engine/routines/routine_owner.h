#pragma once

#include <vector>

#include "engine/routines/routine.h"

namespace engine {

// Something routines run on: a component. Its routines end with it.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    virtual ~RoutineOwner();

    // Starts the routine now (it runs up to its first wait). An owner that cannot run routines
    // (an inactive component) logs a warning and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    // Safe from anywhere, the routine being stopped included: a running routine is destroyed as
    // soon as it next waits.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    size_t RunningRoutines() const;

protected:
    virtual bool CanRunRoutines() const { return true; }
    virtual void OnRoutineRefused() const {}

private:
    friend class RoutineScheduler;
    friend struct Routine::Awaiter;
    RoutineStatePtr Adopt(Routine::Handle handle);
    void Forget(const RoutineState* state);
    std::vector<RoutineStatePtr> _routines;
};

}  // namespace engine
