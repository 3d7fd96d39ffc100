#pragma once

#include <functional>

#include "engine/routines/routine.h"
#include "vell/tools/persistent_component_singleton.h"
#include "vell/tools/wait_instruction.h"

namespace vell {

// Runs timed routines for code that is not a component, on one host that survives scene
// changes, so a routine does not end with whatever started it. Once the host has been destroyed
// nothing starts any more and the start operations give an empty handle.
class TimedRoutines final : public PersistentComponentSingleton<TimedRoutines> {
public:
    // An empty callback is allowed and skipped.
    using Callback = std::function<void()>;
    // Makes the nested routine of one round of a repeat.
    using RoutineFactory = std::function<engine::Routine()>;

    template <class V>
    void Visit(V&) {}

    // Calls callback once, delay seconds of scaled game time from now.
    static engine::RoutineHandle WaitForSeconds(float delay, Callback callback);
    static engine::RoutineHandle WaitForSecondsRealtime(float delay, Callback callback);
    // Calls repeatCallback every repeatDelay seconds, the first time one delay from now.
    static engine::RoutineHandle RepeatEverySeconds(float repeatDelay, Callback repeatCallback);
    static engine::RoutineHandle RepeatEverySecondsRealtime(float repeatDelay,
                                                            Callback repeatCallback);
    static void Stop(const engine::RoutineHandle& routine);

    // Routine builders; they start nothing.
    static engine::Routine WaitInstructionRoutine(WaitInstruction wait, Callback callback);
    static engine::Routine WaitRoutine(engine::Routine routine, Callback callback);
    static engine::Routine RepeatRoutine(WaitInstruction wait, Callback repeatCallback);
    // A routine runs once, so each round runs a fresh one from the factory. A factory that gives
    // no routine ends the repeat; a round that ends within the frame it began waits for the next
    // frame, so a routine that never waits cannot spin the loop inside one frame.
    static engine::Routine RepeatRoutine(RoutineFactory nested, Callback repeatCallback);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    static engine::RoutineHandle Start(engine::Routine routine);
    static void ResetDestroyed();

    static inline bool _isDestroyed = false;
};

}  // namespace vell
