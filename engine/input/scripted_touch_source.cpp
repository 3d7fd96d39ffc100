#include "engine/input/scripted_touch_source.h"

namespace engine {

void ScriptedTouchSource::BeginFrame(TouchTracker& touches, std::vector<InputAction>& actions,
                                     float /*unscaledDeltaTime*/) {
    for (const Call& c : _calls) {
        switch (c.kind) {
            case Kind::Press:
                touches.Press(c.fingerId, c.position);
                break;
            case Kind::Move:
                touches.Move(c.fingerId, c.position);
                break;
            case Kind::Release:
                touches.Release(c.fingerId);
                break;
            case Kind::Cancel:
                touches.Cancel(c.fingerId);
                break;
        }
    }
    _calls.clear();
    actions.insert(actions.end(), _actions.begin(), _actions.end());
    _actions.clear();
}

}  // namespace engine
