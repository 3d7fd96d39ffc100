#include "game/run/enemy_spawn_preset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace game {

int ChanceToCount(float x) {
    const float whole = std::trunc(x);
    const float fraction = x - whole;
    const int n = static_cast<int>(whole);
    return engine::Random::ValueInclusive() < fraction ? n + 1 : n;
}

int EnemySpawn::Count(float multiplier) const {
    const float x = engine::Random::Range(Min, Max) * multiplier;
    return std::max(0, ChanceToCount(x));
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
    return std::any_of(EnemySpawns.begin(), EnemySpawns.end(),
                       [](const EnemySpawn& s) { return s.Enemy && s.Min >= 1; });
}

}  // namespace game
