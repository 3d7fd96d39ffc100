/*
 * Holds the tuning of a thrown grenade and the talent stats that alter it. Each stat feeds a Moded
 * getter, and Damage feeds two, so the routines read tuned fields and talents together. Perform
 * begins the chain of Flight routines, and a flight may start a Puddle beside it; what they share
 * is passed as arguments, not kept in members, so several throws can be in the air at once.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_prop.h"
#include "game/core/stat_mod.h"

namespace game {

enum class GrenadeSkillStat { Damage = 0, Radius = 1, Bounce = 2, VacuumTime = 3, PuddleTime = 4 };
// The size 5 must follow the enum, as the rows are written by hand.
constexpr std::array<engine::EnumName<GrenadeSkillStat>, 5> EnumNames(GrenadeSkillStat) {
    return {{{GrenadeSkillStat::Damage, "Damage"},
             {GrenadeSkillStat::Radius, "Radius"},
             {GrenadeSkillStat::Bounce, "Bounce"},
             {GrenadeSkillStat::VacuumTime, "VacuumTime"},
             {GrenadeSkillStat::PuddleTime, "PuddleTime"}}};
}

constexpr StatModFields<GrenadeSkillStat> StatModFieldsOf(GrenadeSkillStat) {
    return {"Stat", "GrenadeSkillMods", GrenadeSkillStat::Damage};
}

using GrenadeSkillStatMod = StatMod<GrenadeSkillStat>;
using GrenadeSkillMod = StatModList<GrenadeSkillStat>;

// The hero's grenade: thrown along the aim, it explodes on the ground or on an enemy, may first
// pull enemies in and leave a corrosive puddle, then bounces on toward enemies its chain has not
// hit yet.
class GrenadeSkill final : public Skill {
public:
    using HitList = std::shared_ptr<std::vector<engine::Ref<game::Character>>>;

    // The grenade talents' sum of a stat.
    float GrenadeStat(GrenadeSkillStat stat) const;
    float ModedDamage() const;
    float ModedDamageDispersion() const;
    float ModedRadius() const;
    int ModedBounce() const;
    float ModedVacuumTime() const;
    float ModedPuddleTime() const;

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_grenade", _grenade);
        v("_grenadePuddle", _grenadePuddle);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_radius", _radius);
        v("_puddleDamagePercent", _puddleDamagePercent);
        v("_vacuumVFXStopTimeOffset", _vacuumVFXStopTimeOffset);
        v("_vacuumPushSpeed", _vacuumPushSpeed);
        v("_bounceRange", _bounceRange);
        v("_bounceSpeed", _bounceSpeed);
        v("_bounceAngle", _bounceAngle);
        v("_grenadeSize", _grenadeSize);
        v("_lifeTime", _lifeTime);
        v("_speed", _speed);
        v("_angle", _angle);
        v("_bounceMod", _bounceMod, engine::Count());
        v("_vacuumTimeMod", _vacuumTimeMod);
        v("_puddleTimeMod", _puddleTimeMod);
    }

protected:
    bool Perform() override;

private:
    // Arguments are taken by value because the routine outlives the call that starts it, and a
    // reference could dangle after the first wait.
    engine::Routine Flight(engine::Ref<SkillProp> grenade, uint32_t claim, engine::Vec3 start,
                           engine::Vec3 direction, float speed, float angle, int bounces,
                           HitList hits);
    engine::Routine Puddle(engine::Ref<SkillProp> puddle, uint32_t claim, float radius, float time);
    bool Hit(const HitList& hits, const game::Character* c) const;

    engine::Ref<SkillProp> _grenade;
    engine::Ref<SkillProp> _grenadePuddle;
    float _damage = 50;
    float _damageDispersion = 5;
    float _radius = 3;
    // Share of the rolled damage dealt by one puddle tick: about 50 * 0.2 = 10 each second before
    // power is applied.
    float _puddleDamagePercent = 0.2f;
    // Seconds before the end of the pull at which its effect is told to stop.
    float _vacuumVFXStopTimeOffset = 0.2f;
    float _vacuumPushSpeed = 5;
    float _bounceRange = 6;
    float _bounceSpeed = 6;
    // Degrees of tilt; 45 splits a bounce speed of 6 into about 4.24 level and 4.24 vertical.
    float _bounceAngle = 45;
    // Serves as the contact radius for enemies, the length of the ground ray and the base of the
    // bounce lift, so a change moves all three together.
    float _grenadeSize = 0.3f;
    // Seconds allowed for one flight; each bounce starts again with the full time.
    float _lifeTime = 3;
    float _speed = 10;
    float _angle = 30;
    float _bounceMod = 0;
    // Seconds added to the talent sum. At 0 and without talents the pull phase is skipped, and the
    // puddle below follows the same rule.
    float _vacuumTimeMod = 0;
    float _puddleTimeMod = 0;
};

}  // namespace game
