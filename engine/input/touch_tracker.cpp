/*
 * Queues finger events as they come and applies them only in Settle. The fingers in _fingers live
 * on from one settling to the next, while _touches is a snapshot rebuilt from them each time, so
 * readers see no change in between.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::Press(int fingerId, Vec2 position, bool pointer) {
    _queue.push_back({Kind::Press, fingerId, position, pointer});
}

void TouchTracker::Move(int fingerId, Vec2 position) {
    _queue.push_back({Kind::Move, fingerId, position});
}

void TouchTracker::Release(int fingerId) {
    _queue.push_back({Kind::Release, fingerId, {}});
}

void TouchTracker::Cancel(int fingerId) {
    _queue.push_back({Kind::Cancel, fingerId, {}});
}

void TouchTracker::Clear() {
    // The forgotten fingers vanish without an Ended or Canceled touch.
    _queue.clear();
    _fingers.clear();
    _touches.clear();
}

TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    for (Finger& f : _fingers)
        if (f.touch.fingerId == fingerId) return &f;
    return nullptr;
}

void TouchTracker::Settle() {
    // Lifted fingers are removed one settling late, so that their last phase could be read.
    std::erase_if(_fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : _fingers) {
        f.previous = f.touch.position;
        // Provisional: a release below can override it, and a changed position turns it into Moved
        // at the end.
        f.touch.phase = TouchPhase::Stationary;
    }

    // Fingers that changed phase at this settling: the rest of their events wait for the next one.
    std::vector<int> settled;
    std::vector<Event> later;
    for (const Event& e : _queue) {
        // Press, move and release of one finger queued together give Began at the pressed point;
        // the other two wait. The next settling applies both, giving Ended with the move as its
        // delta.
        if (std::find(settled.begin(), settled.end(), e.fingerId) != settled.end()) {
            later.push_back(e);
            continue;
        }
        Finger* finger = Find(e.fingerId);
        switch (e.kind) {
            case Kind::Press:
                if (finger) {
                    // Pressed again while down: the source lost a release; keep one touch.
                    finger->touch.position = e.position;
                } else {
                    _fingers.push_back(
                        {{e.fingerId, TouchPhase::Began, e.position, Vec2(0), e.pointer},
                         e.position});
                    settled.push_back(e.fingerId);
                }
                break;
            case Kind::Move:
                // Moves and releases of a finger that is not down are dropped.
                if (finger) finger->touch.position = e.position;
                break;
            case Kind::Release:
            case Kind::Cancel:
                if (finger) {
                    finger->touch.phase =
                        e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                    settled.push_back(e.fingerId);
                }
                break;
        }
    }
    _queue.swap(later);

    _touches.clear();
    for (Finger& f : _fingers) {
        Touch& t = f.touch;
        if (t.phase == TouchPhase::Began) {
            t.deltaPosition = Vec2(0);
        } else {
            t.deltaPosition = t.position - f.previous;
            // Only the net movement counts: a finger that left and came back to the same point
            // stays Stationary. Ended and Canceled keep their phase even with a delta.
            if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vec2(0))
                t.phase = TouchPhase::Moved;
        }
        _touches.push_back(t);
    }
}

}  // namespace engine
