#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/skill.h"
#include "game/combat/skills/skill_prop.h"

namespace game {

class AI;
class Buff;
class DropTable;
struct CharacterDiedEvent;

// Minions a skill brings in: they chase the owner's enemy, and a killed one drops from the table.
class Minions {
public:
    Minions();
    ~Minions();
    Minions(const Minions&) = delete;
    Minions& operator=(const Minions&) = delete;

    // A copy of the template on the walkable area at the point, set on the enemy.
    game::Character* Spawn(const game::Character& prefab, engine::Vec3 point, engine::Quat rotation,
                           game::Character* enemy);
    void KillAll();
    size_t Alive() const;
    void SetDrop(const DropTable* drop) { _drop = drop; }

private:
    void OnDied(const CharacterDiedEvent& e);

    std::vector<engine::Ref<game::Character>> _alive;
    const DropTable* _drop = nullptr;
};

struct Summon {
    engine::Ref<game::Character> Character;
    int Count = 1;

    template <class V>
    void Visit(V& v) {
        v("Character", Character);
        v("Count", Count);
    }
};

// Calls minions around the owner while it casts; the minions of the last use are ended first.
class SummonSkill final : public Skill {
public:
    size_t AliveMinions() const { return _minions.Alive(); }

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_summons", _summons);
        v("_castAnimation", _castAnimation);
        v("_castTime", _castTime);
        v("_castVFX", _castVFX, engine::kNotRequired);
        v("_castVFXDelay", _castVFXDelay);
        v("_summonDelay", _summonDelay);
        v("_summonRadius", _summonRadius);
        v("_summonRadiusDispersion", _summonRadiusDispersion);
        v("_summonVFX", _summonVFX, engine::kNotRequired);
        v("_summonDrop", _summonDrop, engine::kNotRequired);
        v("_ai", _ai, engine::kNotRequired);
    }

    void OnDestroy() override;

protected:
    bool Perform() override;

private:
    engine::Routine Cast();

    std::vector<Summon> _summons;
    std::string _castAnimation;
    float _castTime = 1;
    engine::Ref<GameEffect> _castVFX;
    float _castVFXDelay = 0.2f;
    float _summonDelay = 0.2f;
    float _summonRadius = 3;
    float _summonRadiusDispersion = 1;
    engine::Ref<GameEffect> _summonVFX;
    engine::Ref<DropTable> _summonDrop;
    engine::Ref<AI> _ai;
    Minions _minions;
};

// A boss phase: the boss warps beside a pillar that shields it and calls minions; breaking the
// pillar ends the phase, otherwise it ends in a blast around the boss.
class AntimatterShieldSkill final : public Skill {
public:
    bool PhaseActive() const { return _phase; }
    game::Character* Pillar() const { return _pillarCopy.Get(); }
    size_t AliveMinions() const { return _minions.Alive(); }

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_chargePhaseTime", _chargePhaseTime);
        v("_pillarSpawns", _pillarSpawns);
        v("_pillar", _pillar);
        v("_link", _link, engine::kNotRequired);
        v("_shield", _shield, engine::kNotRequired);
        v("_shieldScaleCurve", _shieldScaleCurve);
        v("_summon", _summon, engine::kNotRequired);
        v("_summonCount", _summonCount);
        v("_summonRate", _summonRate);
        v("_summonRadius", _summonRadius);
        v("_summonDrop", _summonDrop, engine::kNotRequired);
        v("_explosionDamage", _explosionDamage);
        v("_explosionRadius", _explosionRadius);
        v("_explosionVFX", _explosionVFX, engine::kNotRequired);
        v("_breakVFX", _breakVFX, engine::kNotRequired);
        v("_ai", _ai, engine::kNotRequired);
        v("PhaseActive", _phase);
    }

    void OnDestroy() override;

protected:
    bool Perform() override;

private:
    engine::Routine Phase();
    void EndPhase();

    float _chargePhaseTime = 10;
    std::vector<engine::Vec3> _pillarSpawns;  // offsets from where the boss stands at the cast
    engine::Ref<game::Character> _pillar;
    engine::Ref<SkillProp> _link;
    engine::Ref<SkillProp> _shield;
    engine::AnimationCurve _shieldScaleCurve = engine::AnimationCurve::Constant(1);
    engine::Ref<game::Character> _summon;
    int _summonCount = 3;
    float _summonRate = 1;
    float _summonRadius = 4;
    engine::Ref<DropTable> _summonDrop;
    float _explosionDamage = 50;
    float _explosionRadius = 8;
    engine::Ref<GameEffect> _explosionVFX;
    engine::Ref<GameEffect> _breakVFX;
    engine::Ref<AI> _ai;
    bool _phase = false;
    engine::Ref<game::Character> _pillarCopy;
    std::shared_ptr<Buff> _protection;
    engine::Ref<SkillProp> _linkCopy;
    uint32_t _linkClaim = 0;
    engine::Ref<SkillProp> _shieldCopy;
    uint32_t _shieldClaim = 0;
    Minions _minions;
};

// A boss attack: rounds of spheres drop from a layout around the boss and burst where they land.
class DisintegrationSpheresSkill final : public Skill {
public:
    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_sphere", _sphere);
        v("_spawnLoops", _spawnLoops);
        v("_spaws", _spaws);
        v("_loopDelay", _loopDelay);
        v("_spawnHeight", _spawnHeight);
        v("_gravity", _gravity);
        v("_damage", _damage);
        v("_damageDispersion", _damageDispersion);
        v("_damageRadius", _damageRadius);
        v("_lifeTime", _lifeTime);
    }

protected:
    bool Perform() override;

private:
    engine::Routine Loops();
    engine::Routine Drop(engine::Ref<SkillProp> sphere, uint32_t claim);

    engine::Ref<SkillProp> _sphere;
    int _spawnLoops = 3;
    std::vector<engine::Vec3> _spaws;  // offsets from the boss
    float _loopDelay = 1;
    float _spawnHeight = 6;
    float _gravity = 9.81f;
    float _damage = 20;
    float _damageDispersion = 3;
    float _damageRadius = 1.5f;
    float _lifeTime = 4;
};

}  // namespace game
