#include "game/core/chance_to_count.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/reflect/field.h"

namespace game {

int ChanceToCount(float x) {
    const float draw = engine::Random::Value();
    if (!(x > 0)) return 0;
    if (x >= static_cast<float>(engine::kMaxCount)) return engine::kMaxCount;
    const float whole = std::trunc(x);
    return static_cast<int>(whole) + (draw < x - whole ? 1 : 0);
}

}  // namespace game
