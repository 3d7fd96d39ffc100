/*
 * Declares four skills that act around their owner, each with its tuning fields and a Perform that
 * Skill::Use calls. Visit passes the base fields first and then the skill's own, under names that
 * match the members. Distances and damage here are base values, which Perform scales by the
 * owner's range and power stats, except for the break distance of a link. Effects and props are
 * held as Refs.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_prop.h"

namespace game {

class Buff;

// Skills that strike or shield everyone around their owner at once.

enum class AreaStatus {
    // Explicit numbers keep each status on its value when the lines are reordered. A new status
    // also needs a name below and a case in AreaStatusSkill::Perform.
    Fire = 0,
    Electric = 1,
    Corrosive = 2,
    Decay = 3,
    Explosion = 4,
    Discord = 5
};
// The unnamed argument only selects the overload by enum type. The array size is written out and
// must grow with the enum.
constexpr std::array<engine::EnumName<AreaStatus>, 6> EnumNames(AreaStatus) {
    return {{{AreaStatus::Fire, "Fire"},
             {AreaStatus::Electric, "Electric"},
             {AreaStatus::Corrosive, "Corrosive"},
             {AreaStatus::Decay, "Decay"},
             {AreaStatus::Explosion, "Explosion"},
             {AreaStatus::Discord, "Discord"}}};
}

// Puts one configured status on every enemy in range. It deals no direct damage itself: the number
// goes to the status.
class AreaStatusSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_status", _status);
        v("_range", _range);
        v("_damage", _damage);
        v("_castVFX", _castVFX, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    AreaStatus _status = AreaStatus::Fire;
    float _range = 4;
    float _damage = 10;
    engine::Ref<GameEffect> _castVFX;
};

// Spends every charge of the owner on a blast that grows with them.
class DischargeSkill final : public Skill {
public:
    static constexpr const char* DISCHARGE_VFX = "Discharge";
    static constexpr float DISCHARGE_VFX_TIME = 2;

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_minimumCharges", _minimumCharges);
        v("_radius", _radius);
        v("_radiusPerCharge", _radiusPerCharge);
        v("_damage", _damage);
        v("_damagePerCharge", _damagePerCharge);
        v("_damageDispersion", _damageDispersion);
    }

protected:
    bool Perform() override;

private:
    // Compared with the three kinds of charge added together, so one of any kind meets the
    // default.
    int _minimumCharges = 1;
    float _radius = 3;
    float _radiusPerCharge = 0.5f;
    float _damage = 20;
    float _damagePerCharge = 10;
    // Rolled separately for each enemy and added before the power multiplier.
    float _damageDispersion = 2;
};

// Burns a share of the owner's health into fire around it.
class PhoenixFeatherSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_healthPercentDrain", _healthPercentDrain);
        v("_healthPercentRecover", _healthPercentRecover);
        v("_radius", _radius);
        v("_healthDamageScale", _healthDamageScale);
        v("_healthDamageScaleDispersion", _healthDamageScaleDispersion);
        v("_statusChance", _statusChance);
        v("_impactVFX", _impactVFX, engine::kNotRequired);
        v("_castVFX", _castVFX, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine CastEffect();

    // A fraction of maximum health, not of current health. It also sets the damage dealt and the
    // strength of the burn.
    float _healthPercentDrain = 0.2f;
    // The share of maximum health the owner is set to when the drain would leave less than 1.
    float _healthPercentRecover = 0.1f;
    float _radius = 4;
    float _healthDamageScale = 2;
    float _healthDamageScaleDispersion = 0.2f;
    // Rolled for each enemy after the damage, and only if the target still exists.
    float _statusChance = 0.5f;
    engine::Ref<GameEffect> _impactVFX;
    engine::Ref<GameEffect> _castVFX;
};

// Links allies to the owner: while linked they cannot die, and the beam between them shows it.
class EnergyLinkSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_targets", _targets);
        v("_radius", _radius);
        v("_lifeTime", _lifeTime);
        v("_linkTime", _linkTime);
        v("_breakDistance", _breakDistance);
        v("_lengthCurve", _lengthCurve);
        v("_link", _link);
        v("_shield", _shield, engine::kNotRequired);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Link(engine::Ref<game::Character> ally, engine::Ref<SkillProp> link,
                         uint32_t claim, engine::Ref<SkillProp> shield, uint32_t shieldClaim,
                         std::shared_ptr<Buff> buff);

    int _targets = 3;
    float _radius = 8;
    // Includes growing and shrinking: with the defaults the beam is at full length for 5 of the 6
    // seconds.
    float _lifeTime = 6;
    // Used at both ends of the link. At 0 the beam appears at full length and vanishes at once.
    float _linkTime = 0.5f;
    // Measured between the two body sockets. Keep it above the scaled radius, or an ally picked
    // near the edge starts to lose the link right away.
    float _breakDistance = 12;
    // Maps the grown share, 0 to 1, to the share of the distance covered.
    engine::AnimationCurve _lengthCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // Only for show: without a prop the ally still gets the buff for as long as the link holds.
    engine::Ref<SkillProp> _link;
    engine::Ref<SkillProp> _shield;
};

}  // namespace game
