#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/combat/character.h"

namespace game {

// One enemy template of a wave with the range of its base count.
struct EnemySpawn {
    engine::Ref<Character> Enemy;
    float Min = 0;
    float Max = 0;

    template <class V>
    void Visit(V& v) {
        v("Enemy", Enemy);
        v("Min", Min);
        v("Max", Max);
    }
};

// A named wave composition; stages refer to it by its asset name.
class EnemySpawnPreset : public engine::Asset {
public:
    std::vector<EnemySpawn> EnemySpawns;

    template <class V>
    void Visit(V& v) {
        v("EnemySpawns", EnemySpawns);
    }
};

}  // namespace game
