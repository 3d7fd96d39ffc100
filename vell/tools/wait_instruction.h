#pragma once

#include "engine/routines/routine.h"

namespace vell {

// What a timed routine waits for: seconds of scaled game time (held while the time scale is 0)
// or of real time. The same instruction can be awaited again; each wait lasts the full delay.
struct WaitInstruction {
    double seconds = 0;
    bool realtime = false;

    static WaitInstruction Seconds(double s) { return {s, false}; }
    static WaitInstruction RealSeconds(double s) { return {s, true}; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const {
        if (realtime)
            engine::WaitRealSeconds{seconds}.await_suspend(h);
        else
            engine::WaitScaledSeconds{seconds}.await_suspend(h);
    }
    void await_resume() const noexcept {}
};

}  // namespace vell
