#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/touch.h"
#include "engine/input/touch_sink.h"

namespace engine {

// Turns finger presses, moves and releases, which arrive at any time, into a touch list settled
// at chosen moments (every frame, or every fixed step). Each finger changes phase at most once per
// settling: a press and a release that arrive between the same two still show as a Began list
// followed by an Ended one, and moves queued behind a press wait for the settling after it, so a
// touch begins where it was pressed.
class TouchTracker final : public TouchSink {
public:
    void Press(int fingerId, Vec2 position, bool pointer) override;
    void Move(int fingerId, Vec2 position) override;
    void Release(int fingerId) override;
    void Cancel(int fingerId) override;

    // Applies what arrived since the last call.
    void Settle();
    // Fingers down at this settling, plus those lifted in it; in the order they were pressed.
    const std::vector<Touch>& Touches() const { return _touches; }
    // Forgets every finger and every queued event.
    void Clear();

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vec2 position;
        bool pointer = true;
    };
    struct Finger {
        Touch touch;
        Vec2 previous;
    };
    Finger* Find(int fingerId);

    std::vector<Event> _queue;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
};

}  // namespace engine
