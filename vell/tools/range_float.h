#pragma once

#include "engine/core/random.h"

namespace vell {

// A designer-set span of floats.
struct RangeFloat {
    float min = 0;
    float max = 0;

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }

    float Min() const { return min; }
    float Max() const { return max; }
    float Length() const { return max - min; }
    // Uniform between min and max, both ends included.
    float GetRandom() const { return engine::Random::Range(min, max); }
};

}  // namespace vell
