/*
 * Declares the skills that attack through props, with the values that content can tune. In each
 * class the protected Perform decides whether to act and starts the private routines, which carry
 * the attack on after it returns. Visit hands the base fields and then the class's own to a
 * visitor under string names. The fields hold settings only: the state of a running attack lives
 * in the routines, so several props of one skill can be in play at once without sharing anything
 * here.
 */
#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_prop.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// The name is enough for a Ref member; code that calls the AI includes ai.h.
class AI;

// Skills of rock and stone: props that rise, fly or fall onto an area under a marker and strike
// the enemies there.

// Rocks burst from the ground in a ring around the owner, each under its own filling marker.
class GroundRocksSkill final : public Skill {
public:
    // The strings are the names under which content holds the values, so changing one cuts the
    // field off from its saved value, leaving the default.
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_groundRock", _groundRock);
        v("_groundRockCount", _groundRockCount);
        v("_spawnRange", _spawnRange);
        v("_chargeTime", _chargeTime);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_damageRadius", _damageRadius);
        v("_slamAnimation", _slamAnimation);
        v("_slamAnimationDelay", _slamAnimationDelay);
        v("_slamVFX", _slamVFX, engine::kNotRequired);
        v("_slamVFXDelay", _slamVFXDelay);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Slam();
    // The claim is the number taken when the prop was handed out; the routine stops once the prop
    // no longer answers to it.
    engine::Routine Rock(engine::Ref<SkillProp> rock, uint32_t claim, float chargeTime);

    engine::Ref<SkillProp> _groundRock;
    int _groundRockCount = 6;
    // Nearest and farthest distance from the owner; each rock draws its own.
    engine::Vec2 _spawnRange{2, 5};
    // Shortest and longest charge in seconds, drawn for each rock, so the ring does not burst all
    // at once.
    engine::Vec2 _chargeTime{0.6f, 1.2f};
    float _damage = 20;
    float _damageDispersion = 3;
    float _damageRadius = 1.5f;
    std::string _slamAnimation;
    float _slamAnimationDelay = 0;
    engine::Ref<GameEffect> _slamVFX;
    // Counted from the start of the skill, like _slamAnimationDelay, not from the animation.
    float _slamVFXDelay = 0.2f;
};

// One big rock thrown in an arc at an enemy.
class ThrowBigRockSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_throwRock", _throwRock);
        v("_skillSoket", _skillSoket, engine::kNotRequired);
        v("_range", _range);
        v("_throwCurve", _throwCurve);
        v("_flyHeight", _flyHeight);
        v("_speed", _speed);
        v("_throwDelay", _throwDelay);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_radius", _radius);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Throw(engine::Ref<game::Character> target);

    engine::Ref<SkillProp> _throwRock;
    // Where the rock leaves from; when empty, the owner's SkillSocket is used.
    engine::Ref<engine::SceneObject> _skillSoket;
    // Measured from the owner when the skill is used; the target is not measured again after the
    // throw delay.
    float _range = 15;
    engine::AnimationCurve _throwCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    float _flyHeight = 3;
    float _speed = 10;
    float _throwDelay = 0.5f;
    float _damage = 30;
    float _damageDispersion = 3;
    float _radius = 2;
};

// Rocks gather over the owner's head, then fly one by one at its enemies.
class ThrowRocksSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_throwRock", _throwRock);
        v("_range", _range);
        v("_amount", _amount);
        v("_spawnRadius", _spawnRadius);
        v("_spawnDelay", _spawnDelay);
        v("_chargeTime", _chargeTime);
        v("_speed", _speed);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_radius", _radius);
        v("_lifeTime", _lifeTime);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Spawn();
    engine::Routine Rock(engine::Ref<SkillProp> rock, uint32_t claim, engine::Vec3 offset);

    engine::Ref<SkillProp> _throwRock;
    float _range = 15;
    // Also sets the spacing over the head, as the full circle is divided by it.
    int _amount = 3;
    float _spawnRadius = 1;
    float _spawnDelay = 0.2f;
    // Seconds a rock grows and follows the owner before it launches; it runs for each rock from
    // its own spawn.
    float _chargeTime = 0.6f;
    float _speed = 12;
    float _damage = 10;
    float _damageDispersion = 2;
    // Radius of the strike; half of it is the distance at which an enemy sets the rock off.
    float _radius = 1.2f;
    // Seconds of flight after the launch. At speed 12, 4 seconds reach 48 units, well beyond the
    // _range of 15 used to pick a target.
    float _lifeTime = 4;
};

// Rocks fall from the sky around the owner, one of them on its enemy.
class AvalancheSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_avalanche", _avalanche);
        v("_castAnimation", _castAnimation);
        v("_animationTime", _animationTime);
        v("_castTime", _castTime);
        v("_spawnCount", _spawnCount);
        v("_spawnRate", _spawnRate);
        v("_spawnRadius", _spawnRadius);
        v("_fallHeight", _fallHeight);
        v("_fallTime", _fallTime);
        v("_fallCurve", _fallCurve);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_damageRadius", _damageRadius);
        v("_decayTime", _decayTime);
        v("_ai", _ai, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Cast();
    engine::Routine Fall(engine::Ref<SkillProp> rock, uint32_t claim, engine::Vec3 point);

    engine::Ref<SkillProp> _avalanche;
    std::string _castAnimation;
    // How long the AI is held, apart from the rocks' own timing. By default it is free after 1
    // second, while the five rocks spawn from 0.5 to 1.3 and the last lands at about 2.3.
    float _animationTime = 1;
    float _castTime = 0.5f;
    int _spawnCount = 5;
    float _spawnRate = 0.2f;
    // Serves twice: enemies are looked for within it, and the other rocks are scattered inside it.
    float _spawnRadius = 6;
    float _fallHeight = 10;
    float _fallTime = 1;
    // Share of _fallHeight over the fall, from 1 at the top to 0 on the point. A curve that ends
    // above 0 makes the rock jump down at the impact.
    engine::AnimationCurve _fallCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float _damage = 25;
    float _damageDispersion = 3;
    float _damageRadius = 1.5f;
    float _decayTime = 1;
    engine::Ref<AI> _ai;
};

// A column rises beside the owner and is hurled forward until it meets a wall or an enemy.
class ColumnThrowSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_column", _column);
        v("_range", _range);
        v("_castAnimation", _castAnimation);
        v("_throwAnimation", _throwAnimation);
        v("_appearCurve", _appearCurve);
        v("_castTime", _castTime);
        v("_throwDelay", _throwDelay);
        v("_throwSpeed", _throwSpeed);
        v("_maxRange", _maxRange);
        v("_wallCollisionRange", _wallCollisionRange);
        v("_damageRadius", _damageRadius);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_destroyDelay", _destroyDelay);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Throw(engine::Ref<game::Character> target);

    engine::Ref<SkillProp> _column;
    float _range = 15;
    std::string _castAnimation;
    std::string _throwAnimation;
    // Height in units relative to the owner's SkillSocket over the cast: from 2 below, through 1
    // below at the half, to level with it.
    engine::AnimationCurve _appearCurve = engine::AnimationCurve::Linear(0, -2, 1, 0);
    float _castTime = 0.8f;
    float _throwDelay = 0.3f;
    float _throwSpeed = 15;
    float _maxRange = 20;
    // How far ahead a wall stops the column, so it strikes up to this distance short of the wall.
    // It should not be less than one step of flight.
    float _wallCollisionRange = 1;
    // Radius of the strike; an enemy within half of it stops the column.
    float _damageRadius = 2;
    float _damage = 35;
    float _damageDispersion = 4;
    float _destroyDelay = 1;
};

}  // namespace game
