#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"

namespace game {

class AI;

// An enemy's close strike: the AI stands still for the swing, and the blow lands after a delay
// on an enemy still in reach and in front.
class MeleeHitSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_damageDelay", _damageDelay);
        v("_animationTime", _animationTime);
        v("_triggerRadius", _triggerRadius);
        v("_damageRadius", _damageRadius);
        v("_castAnimation", _castAnimation);
        v("_dot", _dot);
        v("_impactVFX", _impactVFX, engine::kNotRequired);
        v("_ai", _ai, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Strike(engine::Ref<game::Character> enemy);

    float _damage = 10;
    float _damageDispersion = 2;
    float _damageDelay = 0.4f;
    float _animationTime = 1;
    float _triggerRadius = 2;
    float _damageRadius = 2.5f;
    std::string _castAnimation;
    float _dot = 0.3f;
    engine::Ref<GameEffect> _impactVFX;
    engine::Ref<AI> _ai;
};

}  // namespace game
