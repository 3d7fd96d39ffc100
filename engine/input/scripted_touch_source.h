#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/input/touch_source.h"

namespace engine {

// Fingers pressed, moved and released, and actions triggered, from code. What is asked between two
// frames shows in the next one (a press and a release asked together still give a Began and then
// an Ended frame); what is asked in a fixed step shows in the next fixed step's lists too.
class ScriptedTouchSource final : public TouchSource {
public:
    void Press(int fingerId, Vec2 position) { _calls.push_back({Kind::Press, fingerId, position}); }
    void Move(int fingerId, Vec2 position) { _calls.push_back({Kind::Move, fingerId, position}); }
    void Release(int fingerId) { _calls.push_back({Kind::Release, fingerId, {}}); }
    void Cancel(int fingerId) { _calls.push_back({Kind::Cancel, fingerId, {}}); }
    void Trigger(InputAction action) { _actions.push_back(action); }

    void BeginFrame(TouchSink& touches, std::vector<InputAction>& actions,
                    float unscaledDeltaTime) override;
    void BeginFixedStep(TouchSink& touches, std::vector<InputAction>& actions) override;

private:
    void HandOver(TouchSink& touches);

    enum class Kind { Press, Move, Release, Cancel };
    struct Call {
        Kind kind;
        int fingerId;
        Vec2 position;
    };
    std::vector<Call> _calls;
    std::vector<InputAction> _actions;
};

}  // namespace engine
