#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/input/touch.h"

namespace engine {

// Turns finger presses, moves and releases, which arrive at any time, into the per-frame touch
// list. Each finger changes phase at most once per frame: a press and a release that arrive
// between the same two frames still show as a Began frame followed by an Ended frame, and moves
// queued behind a press wait for the frame after it, so a touch begins where it was pressed.
class TouchTracker {
public:
    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId);
    void Cancel(int fingerId);

    // Applies what arrived since the last call. Called once at the start of every frame.
    void BeginFrame();
    // Fingers down in this frame, plus those lifted in it; in the order they were pressed.
    const std::vector<Touch>& Touches() const { return _touches; }
    // Forgets every finger and every queued event.
    void Clear();

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vec2 position;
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
