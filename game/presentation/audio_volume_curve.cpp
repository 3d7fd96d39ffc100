/*
 * Finds the first key at or past the setting and interpolates from the key before it.
 */
#include "game/presentation/audio_volume_curve.h"

namespace game {

float AudioVolumeCurve::Evaluate(float setting) const {
    if (Keys.empty()) return setting;
    if (setting <= Keys.front().Time) return Keys.front().Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Key& a = Keys[i - 1];
        const Key& b = Keys[i];
        if (setting > b.Time) continue;
        if (b.Time <= a.Time) return b.Value;  // keys out of order: no division by zero
        // Keys (0, 0) and (0.5, 0.2) turn 0.25 into 0 + 0.2 * 0.25 / 0.5 = 0.1.
        return a.Value + (b.Value - a.Value) * (setting - a.Time) / (b.Time - a.Time);
    }
    return Keys.back().Value;
}

}  // namespace game
