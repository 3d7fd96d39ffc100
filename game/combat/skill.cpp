#include "game/combat/skill.h"

#include <algorithm>

#include "engine/time/time.h"

namespace game {

bool Skill::Use(Character&) {
    if (_cooldownTimer > 0) return false;
    _cooldownTimer = _cooldown;
    return true;
}

void Skill::FixedUpdate() {
    if (_cooldownTimer > 0)
        _cooldownTimer = std::max(0.0f, _cooldownTimer - engine::Time::FixedDeltaTime());
}

}  // namespace game
