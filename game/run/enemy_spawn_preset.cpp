/*
 * Rolls how many of each enemy a wave gets, scaling a random base count and turning its fraction
 * into a chance.
 */
#include "game/run/enemy_spawn_preset.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/chance_to_count.h"

namespace game {

int EnemySpawn::Count(float multiplier) const {
    // With Min 1, Max 3 and a multiplier of 1.5, a draw of 2.5 gives 3.75: three enemies, and a
    // 75% chance of a fourth.
    const float x = engine::Random::Range(Min, Max) * multiplier;
    return ChanceToCount(x);
}

SpawnRoll EnemySpawnPreset::Roll(float quantityScale, int& total) const {
    const float m = quantityScale + 1.0f;
    total = 0;
    SpawnRoll roll;
    roll.reserve(EnemySpawns.size());
    for (const EnemySpawn& spawn : EnemySpawns) {
        const int c = spawn.Count(m);
        roll.emplace_back(spawn.Enemy, c);
        total += c;
    }
    return roll;
}

bool EnemySpawnPreset::SpawnsSurely() const {
    // Min is tested unscaled, so the promise holds for multipliers of 1 or more. Entries without a
    // template don't count.
    return std::any_of(EnemySpawns.begin(), EnemySpawns.end(),
                       [](const EnemySpawn& s) { return s.Enemy && s.Min >= 1; });
}

}  // namespace game
