#pragma once

#include <cstdint>

namespace vell {

// A designer-set span of integers.
struct RangeInt {
    int min = 0;
    int max = 0;

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }

    int Min() const { return min; }
    int Max() const { return max; }
    // Wider than int: the span of the whole int range does not fit in one.
    std::int64_t Length() const { return static_cast<std::int64_t>(max) - min; }
    // Uniform from min to max, both included; min when max is below it.
    int GetRandom() const;
};

}  // namespace vell
