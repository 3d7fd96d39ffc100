#pragma once

#include <cstddef>
#include <vector>

namespace game {

// A curve of keys (time, value), straight between keys and flat beyond the ends; an empty curve
// is 1 everywhere.
struct CurveKey {
    float Time = 0;
    float Value = 0;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("Value", Value);
    }
};

struct AlphaCurve {
    std::vector<CurveKey> Keys;

    float Evaluate(float time) const;

    template <class V>
    void Visit(V& v) {
        v("Keys", Keys);
    }
};

}  // namespace game
