/*
 * Lands a delayed melee blow: Perform picks an enemy within the trigger radius, and Strike holds
 * the AI, starts the animation and waits for the moment of impact. Distance and facing are tested
 * only then, so an enemy who has stepped away is missed.
 */
#include "game/combat/skills/melee_hit_skill.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/combat/skills/skill_prop.h"

namespace game {

bool MeleeHitSkill::Perform() {
    game::Character* owner = Character();
    const std::vector<game::Character*> enemies =
        EnemiesInRadius(owner->Owner().Position(), _triggerRadius);
    if (enemies.empty()) {
        // With nobody near, the cooldown is given back so that the skill can be tried again.
        ResetCooldown();
        return false;
    }
    StartRoutine(Strike(enemies.front()));
    return true;
}

engine::Routine MeleeHitSkill::Strike(engine::Ref<game::Character> enemyRef) {
    if (AI* ai = HoldingAI(_ai)) ai->Wait(_animationTime);
    AnimatorTrigger(_castAnimation);
    co_await engine::WaitFixedSeconds{_damageDelay};
    game::Character* owner = Character();
    game::Character* enemy = enemyRef.Get();
    // Either may have gone during the delay, and a dead owner deals no blow.
    if (owner && enemy && !owner->Dead()) {
        const engine::Vec3 from = owner->Owner().Position();
        const engine::Vec3 to = enemy->Owner().Position() - from;
        if (glm::length(to) <= _damageRadius && glm::dot(owner->Owner().Forward(), to) > _dot)
            Damage(*enemy,
                   ModedPower() * (_damage + _damageDispersion * (2 * engine::Random::Value() - 1)),
                   DamageType::Base);
    }
    // Outside the checks, so the effect plays on a miss too.
    PlayEffect(_impactVFX.Get());
}

}  // namespace game
