#pragma once

#include <vector>

namespace game {

// A key of a switch curve: the value at a time and the slopes arriving at and leaving it.
struct SwitchCurveKey {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    template <class V>
    void Visit(V& v) {
        v("time", Time);
        v("value", Value);
        v("inTangent", InTangent);
        v("outTangent", OutTangent);
    }
};

// An easing curve made of cubic Hermite segments between keys kept in time order. Before the
// first key and after the last it holds their values; without keys it is 0 everywhere.
class SwitchCurve {
public:
    SwitchCurve() = default;
    explicit SwitchCurve(std::vector<SwitchCurveKey> keys);
    // From 0 at 0 to 1 at 1, starting and ending slowly.
    static SwitchCurve EaseInOut();

    float Evaluate(float time) const;

    template <class V>
    void Visit(V& v) {
        v("keys", _keys);
        Sort();
    }

private:
    void Sort();
    std::vector<SwitchCurveKey> _keys;
};

}  // namespace game
