#pragma once

#include "engine/core/math.h"

namespace engine {

class Graphic;

// One finger's contact as the interface sees it, in screen pixels from the bottom-left corner.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};           // since the last event of this finger
    Graphic* hit = nullptr;  // the topmost raycast target under the position
};

enum PointerEventKind : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerClick = 1u << 2,
    kPointerDrag = 1u << 3,  // begin, drag and end come together
};

// What a component implements to hear pointers. The dispatcher walks up from the hit element and
// gives each kind of event to the first component on the way that takes it (Events()); a press
// that turns into a drag gives no click.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned Events() const = 0;
    // Whether it acts on pointers now; one that does not still keeps them from its parents (a
    // disabled button on a list entry does not choose the entry).
    virtual bool AcceptsPointers() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
