#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Swallows every touch on the screen while it is shown, whatever its rectangle; draws nothing.
class InputBlocker final : public Graphic {
public:
    bool AcceptsPoint(Vec2) const override { return true; }

    template <class V>
    void Visit(V& v) {
        Graphic::Visit(v);
    }
};

}  // namespace engine
