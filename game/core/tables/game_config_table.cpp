#include "game/core/tables/game_config_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

int GameConfigTable::TalentCost(int n) const {
    // Widened before multiplying, since the product can pass the int range: base 100, scale
    // 1000000 and n 3000 make 3000000100, which the clamp turns into 2147483647. Ordinary values
    // pass unchanged: 100, 50 and 3 give 250.
    const int64_t cost = int64_t{TalentLearnBaseCost} + int64_t{TalentLearnScaleCost} * n;
    return static_cast<int>(std::clamp<int64_t>(cost, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace game
