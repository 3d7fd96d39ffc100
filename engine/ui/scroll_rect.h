#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A view over content larger than itself, dragged by a finger along the enabled axes. The content
// never leaves a gap at an edge: it is clamped so that it covers the viewport wherever it can.
class ScrollRect final : public Component, public PointerHandler {
public:
    UIRect* Content() const { return _content.Get(); }
    void SetContent(UIRect* content) { _content = content; }
    // The visible area: the viewport rectangle if set, else the scroll rect's own.
    const UIRect* Viewport() const;
    // 0 at the start (left, top), 1 at the end (right, bottom) of each axis; 0 where the content
    // fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by a distance in interface units, clamped.
    void ScrollBy(Vec2 delta);

    unsigned Events() const override { return kPointerDrag; }
    void OnDrag(const PointerEvent& e) override;

    template <class V>
    void Visit(V& v) {
        v("_content", _content);
        v("_viewport", _viewport);
        v("_horizontal", _horizontal);
        v("_vertical", _vertical);
    }

private:
    // How far the content can move from its start on each axis.
    Vec2 Travel() const;
    // Puts the content at an offset from its start, clamped into the travel.
    void Place(Vec2 offset);
    Vec2 Offset() const;

    Ref<UIRect> _content;
    Ref<UIRect> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
};

}  // namespace engine
