#pragma once

#include <vector>

namespace engine {

// One point of a curve: the value at a time and the slopes arriving at and leaving it.
struct Keyframe {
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

// A keyframed curve evaluated as cubic Hermite segments between its keys, which are kept in time
// order. Before the first key and after the last the curve holds their values; a curve without
// keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    // Inserts in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    bool Empty() const { return _keys.empty(); }

    template <class V>
    void Visit(V& v) {
        v("keys", _keys);
        Sort();
    }

private:
    void Sort();
    std::vector<Keyframe> _keys;
};

}  // namespace engine
