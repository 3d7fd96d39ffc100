#pragma once

#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/telegraph.h"

namespace game {

// An area blast announced by a circle on the ground that fills until the strike.
class ExplodeSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_delay", _delay);
        v("_radius", _radius);
        v("_telegraph", _telegraph, engine::kNotRequired);
        v("_castVFX", _castVFX, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Blast();

    float _damage = 20;
    float _damageDispersion = 2;
    float _delay = 1;
    float _radius = 3;
    engine::Ref<CircleTelegraph> _telegraph;
    engine::Ref<GameEffect> _castVFX;
};

}  // namespace game
