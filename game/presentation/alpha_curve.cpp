#include "game/presentation/alpha_curve.h"

namespace game {

float AlphaCurve::Evaluate(float time) const {
    if (Keys.empty()) return 1;
    if (!(time > Keys.front().Time)) return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const CurveKey& a = Keys[i - 1];
        const CurveKey& b = Keys[i];
        if (time <= b.Time) {
            float span = b.Time - a.Time;
            return span > 0 ? a.Value + (b.Value - a.Value) * (time - a.Time) / span : b.Value;
        }
    }
    return Keys.back().Value;
}

}  // namespace game
