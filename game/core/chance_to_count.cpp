/*
 * Turns float sums into counts that an int can hold, by chance or by clamping.
 */
#include "game/core/chance_to_count.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/reflect/field.h"

namespace game {

float BoundedCount(float x) {
    if (std::isnan(x)) return 0;
    const float limit = static_cast<float>(engine::kMaxCount);
    return std::clamp(x, -limit, limit);
}

int ChanceToCount(float x) {
    const float draw = engine::Random::Value();
    // Negated so that a NaN, which fails x > 0, also ends here.
    if (!(x > 0)) return 0;
    if (x >= static_cast<float>(engine::kMaxCount)) return engine::kMaxCount;
    const float whole = std::trunc(x);
    // For 2.25, a draw below 0.25 gives 3 and any other gives 2.
    return static_cast<int>(whole) + (draw < x - whole ? 1 : 0);
}

}  // namespace game
