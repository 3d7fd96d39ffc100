/*
 * Queues what code asks for and replays it in the order asked. Both entry points drain the same
 * two queues, so whichever comes first, a frame or a fixed step, hands a request over, and it is
 * handed over only once.
 */
#include "engine/input/scripted_touch_source.h"

#include "engine/input/touch_sink.h"

namespace engine {

void ScriptedTouchSource::BeginFrame(TouchSink& touches, std::vector<InputAction>& actions,
                                     float /*unscaledDeltaTime*/) {
    HandOver(touches);
    actions.insert(actions.end(), _actions.begin(), _actions.end());
    _actions.clear();
}

void ScriptedTouchSource::BeginFixedStep(TouchSink& touches, std::vector<InputAction>& actions) {
    HandOver(touches);
    actions.insert(actions.end(), _actions.begin(), _actions.end());
    _actions.clear();
}

void ScriptedTouchSource::HandOver(TouchSink& touches) {
    for (const Call& c : _calls) {
        switch (c.kind) {
            case Kind::Press:
                // Pressed as a pointer, so the interface may take a scripted finger.
                touches.Press(c.fingerId, c.position, true);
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
}

}  // namespace engine
