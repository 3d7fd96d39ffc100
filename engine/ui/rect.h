#pragma once

#include "engine/core/math.h"

namespace engine {

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // Edges included.
    bool Contains(Vec2 p) const {
        Vec2 max = Max();
        return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
