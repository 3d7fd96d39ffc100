/*
 * Runs a boss's beam fan as one routine: charge under markers, turn, then strike along each beam.
 * Awake places the markers and effects once in local space, so they turn with the boss, while the
 * damage is worked out from the facing at the moment of the strike. Casts alternate between
 * holding the facing and turning towards an enemy, with _straight carrying that choice from one
 * cast to the next. _inProgress spans the whole routine and keeps the AI waiting.
 */
#include "game/combat/skills/disintegration_beams_skill.h"

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/combat/skill_camera.h"
#include "game/combat/skills/skill_prop.h"

namespace game {

namespace {
constexpr float BEAM_SHAKE = 0.3f;

void Lay(engine::SceneObject& node, engine::Vec3 localDirection, float offset) {
    node.SetLocalPosition(localDirection * offset);
    node.SetLocalRotation(engine::LookRotation(localDirection));
}
}  // namespace

void DisintegrationBeamsSkill::Awake() {
    Skill::Awake();
    // Layout and the opening choice are set once; a repeated Awake would otherwise restart the
    // alternation.
    if (_created) return;
    _created = true;
    _straight = _startForward;
    for (DisintegrationBeam& beam : _beams) {
        const engine::Vec3 d = engine::AngleAxis(beam._angle, engine::kUp) * engine::kForward;
        if (GameEffect* charge = beam._chargeVFX.Get()) Lay(charge->Owner(), d, _beamChargeOffset);
        if (LineTelegraph* telegraph = beam._telegraph.Get()) {
            Lay(telegraph->Owner(), d, _beamOffset);
            telegraph->SetLength(_beamDistance);
        }
        if (GameEffect* effect = beam._beamVFX.Get()) Lay(effect->Owner(), d, _beamOffset);
    }
}

bool DisintegrationBeamsSkill::Perform() {
    StartRoutine(Beams());
    return true;
}

engine::Routine DisintegrationBeamsSkill::Beams() {
    _inProgress = true;
    if (AI* ai = HoldingAI(_ai)) {
        // The condition holds a reference instead of this, so the AI is released if the skill is
        // destroyed mid-cast. _inProgress must already be true, or the wait would end at once.
        engine::Ref<DisintegrationBeamsSkill> self(this);
        ai->WaitUntil([self] { return !self || !self->_inProgress; });
    }
    AnimatorBool(_castAnimation, true);
    for (const DisintegrationBeam& beam : _beams) PlayEffect(beam._chargeVFX.Get());
    PlayEffect(_castVFX.Get());

    const engine::Vec3 start = Forward();
    engine::Vec3 end = start;
    // A straight cast leaves end equal to start, so the turn loop still takes its full time but
    // holds the facing.
    if (_straight) {
        PlayEffect(_signalForward.Get());
        _straight = false;
    } else {
        const std::vector<game::Character*> enemies = EnemiesInRadius(Position(), _beamDistance);
        const engine::Vec3 v = enemies.empty() ? engine::Component::Owner().Right()
                                               : Position() - enemies.front()->Owner().Position();
        // v points from the enemy to the boss, so the turn takes the sign opposite to s and goes
        // towards the enemy. With start (0, 0, 1) and v (-1, 0, 0), s is -1 and the angle is
        // +_rotationAngle.
        const float s = glm::cross(start, v).y;
        const float angle = s > 0 ? -_rotationAngle : _rotationAngle;
        PlayEffect(angle <= 0 ? _signalRight.Get() : _signalLeft.Get());
        end = engine::AngleAxis(angle, engine::kUp) * start;
        _straight = true;
    }

    for (const DisintegrationBeam& beam : _beams)
        if (LineTelegraph* t = beam._telegraph.Get()) t->Show();
    for (float remaining = _chargeTime; remaining > 0;
         remaining -= engine::Time::FixedDeltaTime()) {
        for (const DisintegrationBeam& beam : _beams)
            if (LineTelegraph* t = beam._telegraph.Get())
                t->SetProgress(1 - remaining / _chargeTime);
        co_await engine::NextFixedStep{};
    }
    for (const DisintegrationBeam& beam : _beams)
        if (LineTelegraph* t = beam._telegraph.Get()) t->Hide();

    for (float elapsed = 0; elapsed < _rotationTime; elapsed += engine::Time::FixedDeltaTime()) {
        if (game::Character* owner = Character())
            owner->Rotate(glm::mix(start, end, elapsed / _rotationTime));
        co_await engine::NextFixedStep{};
    }

    AnimatorBool(_castAnimation, false);
    AnimatorTrigger(_castAnimation);
    co_await engine::WaitFixedSeconds{_damageDelay};

    StopEffect(_signalLeft.Get());
    StopEffect(_signalRight.Get());
    StopEffect(_signalForward.Get());
    StopEffect(_castVFX.Get());
    game::Character* owner = Character();
    // A boss that died while charging deals no damage, but the routine still runs on to clear
    // _inProgress.
    if (owner && !owner->Dead()) {
        std::vector<game::Character*> hit;
        for (const DisintegrationBeam& beam : _beams) {
            // Uses the facing after the turn, not end, so the strike matches where the boss really
            // points.
            const engine::Vec3 d = engine::AngleAxis(beam._angle, engine::kUp) * Forward();
            const engine::Vec3 a = Position() + d * _beamOffset + engine::kUp * _beamVerticalOffset;
            EnemyTargetsInCapsule(a, a + d * _beamDistance, _beamRadius, hit);
            for (game::Character* c : hit)
                Damage(*c, Vary(_damage, _damageDispersion) * ModedPower(), DamageType::Base);
            PlayEffect(beam._beamVFX.Get());
        }
    }
    PlayEffect(_beamVFX.Get());
    SkillCamera::ShakeCurrent(BEAM_SHAKE);
    // Lets the AI's wait condition pass, so it comes after the strike.
    _inProgress = false;
}

}  // namespace game
