#pragma once

#include "game/combat/buff.h"
#include "game/combat/character.h"

namespace game {

class Difficulty;

// The lasting strength an enemy gets from the run's difficulty and the stages advanced so far:
// pools, weapon damage and skill power each scaled by base + per-stage scale times the stages.
class DifficultyBuff final : public Buff {
public:
    DifficultyBuff(const Difficulty& difficulty, int stagesCount);
};

}  // namespace game
