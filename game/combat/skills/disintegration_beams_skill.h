#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/telegraph.h"

namespace game {

class AI;

// One beam of the fan: its angle about the up axis from the skill's forward axis, its marker and
// effects (children of the skill, laid out along the beam when the skill is created).
struct DisintegrationBeam {
    float _angle = 0;
    engine::Ref<LineTelegraph> _telegraph;
    engine::Ref<GameEffect> _chargeVFX;
    engine::Ref<GameEffect> _beamVFX;

    template <class V>
    void Visit(V& v) {
        v("_angle", _angle);
        v("_telegraph", _telegraph, engine::kNotRequired);
        v("_chargeVFX", _chargeVFX, engine::kNotRequired);
        v("_beamVFX", _beamVFX, engine::kNotRequired);
    }
};

// A boss attack: beams fan out under line markers, the boss turns (every other cast), and the
// beams burn everything along them.
class DisintegrationBeamsSkill final : public Skill {
public:
    bool InProgress() const { return _inProgress; }
    bool StraightCast() const { return _straight; }

    void Awake() override;

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_startForward", _startForward);
        v("_beams", _beams);
        v("_beamVerticalOffset", _beamVerticalOffset);
        v("_beamOffset", _beamOffset);
        v("_beamChargeOffset", _beamChargeOffset);
        v("_beamDistance", _beamDistance);
        v("_beamRadius", _beamRadius);
        v("_chargeTime", _chargeTime);
        v("_rotationAngle", _rotationAngle);
        v("_rotationTime", _rotationTime);
        v("_damageDelay", _damageDelay);
        v("_castAnimation", _castAnimation);
        v("_beamVFX", _beamVFX, engine::kNotRequired);
        v("_castVFX", _castVFX, engine::kNotRequired);
        v("_signalLeft", _signalLeft, engine::kNotRequired);
        v("_signalRight", _signalRight, engine::kNotRequired);
        v("_signalForward", _signalForward, engine::kNotRequired);
        v("_ai", _ai, engine::kNotRequired);
        v("StraightCast", _straight);
        v("InProgress", _inProgress);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Beams();

    float _damage = 40;
    float _damageDispersion = 5;
    bool _startForward = true;
    std::vector<DisintegrationBeam> _beams;
    float _beamVerticalOffset = 1;
    float _beamOffset = 1;
    float _beamChargeOffset = 1;
    float _beamDistance = 15;
    float _beamRadius = 0.5f;
    float _chargeTime = 1.5f;
    float _rotationAngle = 45;
    float _rotationTime = 1;
    float _damageDelay = 0.2f;
    std::string _castAnimation;
    engine::Ref<GameEffect> _beamVFX;
    engine::Ref<GameEffect> _castVFX;
    engine::Ref<GameEffect> _signalLeft;
    engine::Ref<GameEffect> _signalRight;
    engine::Ref<GameEffect> _signalForward;
    engine::Ref<AI> _ai;
    bool _straight = true;
    bool _inProgress = false;
    bool _created = false;
};

}  // namespace game
