/*
 * Three beam skills that share a shape: Perform decides whether to start, and a private routine
 * carries the charge, the burn or the spawning over time. Their damage fields differ in unit, one
 * being dealt whole on each fixed step and two being rates per second. References marked as not
 * required may stay empty, and the routines then go on without that visual or use a fallback.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_prop.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// Skills that burn along a line, stopped by scenery.

// Charges while the owner speeds up, then burns at one enemy for a while, the owner turning along.
class LaserSkill final : public Skill {
public:
    // True only during the burn, not while charging.
    bool Burning() const { return _burning; }

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_minRadius", _minRadius);
        v("_maxRadius", _maxRadius);
        v("_chargeTime", _chargeTime);
        v("_laserTime", _laserTime);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_damageCapsuleRadius", _damageCapsuleRadius);
        v("_movespeedScale", _movespeedScale);
        v("_chargeAnimatonCurve", _chargeAnimatonCurve);
        v("_chargeSocket", _chargeSocket, engine::kNotRequired);
        v("_skillSocket", _skillSocket, engine::kNotRequired);
        v("_chargeVFX", _chargeVFX, engine::kNotRequired);
        v("_chargeLines", _chargeLines, engine::kNotRequired);
        v("_laser", _laser, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    // Held as a Ref because the enemy may be gone before the burn ends.
    engine::Routine Burn(engine::Ref<game::Character> target);
    engine::Vec3 From() const;

    // Limits who can be chosen as the target. The beam still hurts other enemies nearer than this
    // if they stand in its path.
    float _minRadius = 2;
    // Multiplied by ModedRange() both for finding a target and for the length of the beam.
    float _maxRadius = 12;
    float _chargeTime = 1;
    float _laserTime = 2;
    // Dealt on each fixed step, so the total grows with the number of steps in _laserTime.
    float _damage = 2;
    float _damageDispersion = 0.5f;
    float _damageCapsuleRadius = 0.3f;
    float _movespeedScale = -0.5f;
    engine::AnimationCurve _chargeAnimatonCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Where the charge effect is placed. Without it the effect plays wherever it already is.
    engine::Ref<engine::SceneObject> _chargeSocket;
    // Start of the beam; when empty, the owner's own socket is used.
    engine::Ref<engine::SceneObject> _skillSocket;
    engine::Ref<GameEffect> _chargeVFX;
    std::vector<engine::Ref<engine::SceneObject>> _chargeLines;
    engine::Ref<engine::LineRenderer> _laser;
    bool _burning = false;
};

// A golem's beam: a thin charge line, then a burning one toward its enemy.
class GolemLaserSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_radius", _radius);
        v("_chargeTime", _chargeTime);
        v("_burnTime", _burnTime);
        v("_damage", _damage);
        v("_damageRadius", _damageRadius);
        v("_lineScaleCurve", _lineScaleCurve);
        v("_line", _line, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Burn(engine::Ref<game::Character> target);

    // Both the reach for finding an enemy and the longest beam, with no range bonus applied.
    float _radius = 10;
    float _chargeTime = 1;
    float _burnTime = 1.5f;
    float _damage = 10;  // per second
    float _damageRadius = 0.3f;
    // Width over the burn, read from 0 to 1. The default holds 1, ten times the 0.1 of the charge
    // line.
    engine::AnimationCurve _lineScaleCurve = engine::AnimationCurve::Constant(1);
    engine::Ref<engine::LineRenderer> _line;
};

// Scatters traps around the owner; each grows a rotating beam that burns what it sweeps.
class LaserTrapSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_laserTrap", _laserTrap);
        v("_radius", _radius);
        v("_spawnCount", _spawnCount);
        v("_spawnRadius", _spawnRadius);
        v("_spawnRradiusDispersion", _spawnRradiusDispersion);
        v("_spawnDelay", _spawnDelay);
        v("_flyTime", _flyTime);
        v("_flyCurve", _flyCurve);
        v("_growTime", _growTime);
        v("_laserRadius", _laserRadius);
        v("_laserLength", _laserLength);
        v("_laserRotationSpeed", _laserRotationSpeed);
        v("_lifeTime", _lifeTime);
        v("_damage", _damage);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Spawn();
    engine::Routine Trap(engine::Ref<SkillProp> trap, uint32_t claim, engine::Vec3 from,
                         engine::Vec3 to);

    // Required, unlike the visuals above: without it Perform gives the cooldown back and fails.
    engine::Ref<SkillProp> _laserTrap;
    // An enemy this near lets the skill start; where the traps land depends on _spawnRadius alone.
    float _radius = 12;
    int _spawnCount = 3;
    float _spawnRadius = 4;
    float _spawnRradiusDispersion = 1;
    // Seconds between traps: three of them start at about 0, 0.3 and 0.6.
    float _spawnDelay = 0.3f;
    float _flyTime = 0.5f;
    // Both ends have the value 0, so the default curve stays flat.
    engine::AnimationCurve _flyCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    float _growTime = 0.5f;
    float _laserRadius = 0.2f;
    float _laserLength = 4;
    // Degrees per second: 90 makes a full turn in 4 seconds, so a life of 5 sweeps the circle once
    // and a quarter more.
    float _laserRotationSpeed = 90;
    float _lifeTime = 5;
    float _damage = 15;  // per second
};

}  // namespace game
