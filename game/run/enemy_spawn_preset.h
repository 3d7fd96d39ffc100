#pragma once

#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/character.h"

namespace game {

// One enemy template of a wave with the range of its base count.
struct EnemySpawn {
    engine::Ref<Character> Enemy;
    float Min = 0;
    float Max = 0;

    // A uniform draw in [Min, Max] times the multiplier; the fraction is the chance of one more.
    int Count(float multiplier) const;

    template <class V>
    void Visit(V& v) {
        v("Enemy", Enemy);
        v("Min", Min, engine::Count());
        v("Max", Max, engine::Count());
    }
};

// Templates with their rolled counts, in the preset's order; entries rolled at 0 stay.
using SpawnRoll = std::vector<std::pair<engine::Ref<Character>, int>>;

// A named wave composition; stages refer to it by its asset name.
class EnemySpawnPreset : public engine::Asset {
public:
    std::vector<EnemySpawn> EnemySpawns;

    // Rolls every entry with the multiplier quantityScale + 1.
    SpawnRoll Roll(float quantityScale, int& total) const;
    // Some entry spawns at least one enemy whatever the roll.
    bool SpawnsSurely() const;

    template <class V>
    void Visit(V& v) {
        v("EnemySpawns", EnemySpawns);
    }
};

}  // namespace game
