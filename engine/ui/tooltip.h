#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class UIRect;

// Where a box of the given size goes beside an anchor rectangle, inside an area (all in the same
// units, y up): to the right of the anchor with its top at the anchor's top, or to the left when
// the right has no room; then moved just enough to stay inside the area (a box larger than the
// area keeps its top-left corner in it). Returns the box's bottom-left corner.
Vec2 PlaceBeside(Vec2 size, const Rect& anchor, const Rect& area, float gap = 0);

// A box shown beside an interface element and kept on the canvas.
class Tooltip final : public Component {
public:
    // Shows the tooltip's object beside the anchor's rectangle.
    void ShowBeside(const UIRect& anchor);
    void Hide();

    template <class V>
    void Visit(V& v) {
        v("_gap", _gap);
    }

private:
    float _gap = 8;
};

}  // namespace engine
