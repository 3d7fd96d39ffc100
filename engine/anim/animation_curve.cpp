/*
 * Stores keys in time order and interpolates between them with cubic Hermite segments. The
 * constructor sorts what it is given and AddKey inserts at the right place, because Evaluate finds
 * its segment by binary search and relies on that order.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so their slope is 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

void AnimationCurve::Sort() {
    // Stable, so that content listing two keys at one time keeps the later one after the other.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    // Finds the first key not earlier than the new one, so a key at the same time can only be
    // right here.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key.Time,
                               [](const Keyframe& k, float t) { return k.Time < t; });
    if (at != _keys.end() && at->Time == key.Time)
        *at = key;
    else
        _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // For a time strictly between the first and last key, both neighbours exist. Where two keys
    // share a time, the later one starts the next segment.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.Time - a.Time;
    if (span <= 0) return b.Value;
    float s = (time - a.Time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Hermite basis; tangents are slopes per second, so they scale with the segment's length.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // With flat tangents from 0 to 1, s = 0.25 gives 0.15625.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace engine
