/*
 * Suspends routines: an await_suspend records in the routine's state what it waits for and files
 * it with the current scheduler under a WaitKind. Awaiting another Routine also starts that one on
 * the spot, and the parent only waits if the child did not finish at once.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_owner.h"
#include "engine/routines/scheduler.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// Relies on RoutineOwner::Adopt having set the pointer before the first resume.
RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}
}  // namespace

// The handle is cleared before destroy(), since destructors of the frame's locals may come back to
// this state.
void RoutineState::DestroyFrame() {
    if (handle) {
        auto h = std::exchange(handle, {});
        h.destroy();
    }
}

bool Routine::Awaiter::await_suspend(Handle parent) {
    RoutineState& p = StateOf(parent);
    // Stopped while running: suspend at once and start nothing; whoever resumed it destroys it.
    if (p.stopped) return true;
    if (!routine.Valid() || !p.owner) return false;
    child = p.owner->Adopt(routine.Release());
    // Linked before the child runs, so that stopping the parent from inside the child stops the
    // child too.
    p.child = child;
    // What the child throws before its first wait leaves await_suspend here and is rethrown in the
    // parent at its co_await.
    RoutineScheduler::Resume(child);
    if (child->Finished() && !p.stopped) {
        p.child.reset();
        return false;
    }
    // A stopped parent suspends without waiting: whoever resumed it destroys it.
    p.awaited = child;
    // Weak, because the parent already holds the child through awaited; two strong links would
    // keep both alive.
    child->continuations.push_back(p.weak_from_this());
    RoutineScheduler::Current().Wait(p, WaitKind::Routine);
    return true;
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle h) {
    StateOf(h).awaited = target;
    target->continuations.push_back(StateOf(h).weak_from_this());
    RoutineScheduler::Current().Wait(StateOf(h), WaitKind::Routine);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current().Wait(StateOf(h), WaitKind::Frame);
}

void NextFixedStep::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current().Wait(StateOf(h), WaitKind::FixedStep);
}

void WaitFixedSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    // With the step count at 100 and 25 steps to wait, the routine is due at count 125.
    s.until = static_cast<double>(Time::FixedStepCount() +
                                  FixedStepsIn(seconds, Time::State().fixedStep));
    RoutineScheduler::Current().Wait(s, WaitKind::FixedSeconds);
}

void WaitScaledSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.until = Time::TimeSinceStartup() + seconds;
    RoutineScheduler::Current().Wait(s, WaitKind::ScaledSeconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    StateOf(h).until = Time::RealtimeSinceStartup() + seconds;
    RoutineScheduler::Current().Wait(StateOf(h), WaitKind::RealSeconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    StateOf(h).predicate = std::move(predicate);
    RoutineScheduler::Current().Wait(StateOf(h), WaitKind::Predicate);
}

}  // namespace engine
