#pragma once

#include <vector>

#include "engine/routines/routine.h"

namespace engine {

// Resumes waiting routines: the frame list after the frame update, the fixed list after each
// fixed step. Routines resume in the order they began to wait; a routine that starts waiting
// during a frame (a fixed step) is first looked at in the next one. A routine waiting for another
// one resumes as soon as that one ends, in the same pass.
//
// Which list a wait goes to is the wait's own: next-fixed-step and fixed-seconds waits to the
// fixed one, so a delay in the simulation ends on the same step at any frame rate; next-frame,
// scaled-seconds, real-seconds and predicate waits to the frame list wherever they begin (a fade
// on real time begun by the simulation still runs while the game is paused). A wait for another
// routine goes to the fixed list when it begins inside a fixed step.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();

    void RunFrame();
    void RunFixed();
    // Routines waiting to be resumed (stopped ones are not counted).
    size_t Waiting() const;
    // The routines waiting in the fixed list, in the order they resume: the simulation's delays.
    template <class F>
    void ForEachFixedWait(F&& f) const {
        for (const Entry& e : _fixed)
            if (e.Current()) f(static_cast<const RoutineState&>(*e.state));
    }

    void Wait(RoutineState& state, WaitKind kind);
    // Runs the routine from where it stands; destroys its frame when it ended or was stopped and
    // rethrows what it threw.
    static void Resume(const RoutineStatePtr& state);
    static void Stop(RoutineState& state);

private:
    struct Entry {
        RoutineStatePtr state;
        unsigned waitCount;  // the wait this entry stands for; a later wait makes it stale
        double since;        // the frame (fixed list: the fixed time) it began to wait in
        bool Current() const { return !state->Finished() && state->waitCount == waitCount; }
    };
    // now: the current frame (or fixed time); entries that began to wait in it are not due yet.
    void Run(std::vector<Entry>& list, double now);
    bool Ready(const RoutineState& s) const;
    std::vector<Entry> _frame, _fixed, _pass, _keep;
    RoutineScheduler* _previous = nullptr;
};

}  // namespace engine
