#include "game/player/switch_curve.h"

#include <algorithm>

namespace game {

SwitchCurve::SwitchCurve(std::vector<SwitchCurveKey> keys) : _keys(std::move(keys)) {
    Sort();
}

SwitchCurve SwitchCurve::EaseInOut() {
    return SwitchCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

void SwitchCurve::Sort() {
    std::stable_sort(
        _keys.begin(), _keys.end(),
        [](const SwitchCurveKey& a, const SwitchCurveKey& b) { return a.Time < b.Time; });
}

float SwitchCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const SwitchCurveKey& k) { return t < k.Time; });
    const SwitchCurveKey& a = *(next - 1);
    const SwitchCurveKey& b = *next;
    const float span = b.Time - a.Time;
    if (span <= 0) return b.Value;
    const float s = (time - a.Time) / span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.Value + (s3 - 2 * s2 + s) * span * a.OutTangent +
           (-2 * s3 + 3 * s2) * b.Value + (s3 - s2) * span * b.InTangent;
}

}  // namespace game
