/*
 * Pairs a timed skill with the talent stats that tune it. The two constexpr functions take a stat
 * by value purely to be selected by its type, so generic code can ask for names and fields without
 * knowing this enum. The Moded getters read the talents through DualWieldStat, while the running
 * state sits in an active flag and a timer that Visit hands on beside the tuned fields.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "game/combat/skill.h"
#include "game/core/stat_mod.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// Forward declarations are enough here, because these types appear only behind references,
// pointers and shared_ptr.
class Buff;
class Weapon;
struct CharacterKilledEvent;
struct WeaponFiredEvent;
struct WeaponSelectedEvent;

// The values are explicit and repeated by hand in EnumNames, so a new stat needs a value here, a
// row there and a larger array size.
enum class DualWieldSkillStat {
    Damage = 0,
    Resistance = 1,
    ActiveTime = 2,
    TimeOnKill = 3,
    AmmoReturn = 4,
    ReloadTime = 5,
    PowerFactor = 6,
    Health = 7
};
// The array size must match the rows: one row too many does not compile, while a missing one
// leaves a value-initialised entry at the end.
constexpr std::array<engine::EnumName<DualWieldSkillStat>, 8> EnumNames(DualWieldSkillStat) {
    return {{{DualWieldSkillStat::Damage, "Damage"},
             {DualWieldSkillStat::Resistance, "Resistance"},
             {DualWieldSkillStat::ActiveTime, "ActiveTime"},
             {DualWieldSkillStat::TimeOnKill, "TimeOnKill"},
             {DualWieldSkillStat::AmmoReturn, "AmmoReturn"},
             {DualWieldSkillStat::ReloadTime, "ReloadTime"},
             {DualWieldSkillStat::PowerFactor, "PowerFactor"},
             {DualWieldSkillStat::Health, "Health"}}};
}

constexpr StatModFields<DualWieldSkillStat> StatModFieldsOf(DualWieldSkillStat) {
    return {"Stat", "DualWieldSkillMods", DualWieldSkillStat::Damage};
}

using DualWieldSkillStatMod = StatMod<DualWieldSkillStat>;
using DualWieldSkillMod = StatModList<DualWieldSkillStat>;

// The hero fires both carried weapons at once for a while: the second one goes to the other hand,
// magazines fill, and four buffs carry the dual-wield talents' bonuses.
class DualWieldSkill final : public Skill {
public:
    static constexpr const char* SWORD_NOTIFICATION = "@CANT_USE_DUALWIELD_WITH_SWORD";

    DualWieldSkill();
    ~DualWieldSkill() override;

    bool Active() const { return _active; }
    float Timer() const { return _timer; }

    // The dual-wield talents' sum of a stat.
    float DualWieldStat(DualWieldSkillStat stat) const;
    float ModedDamage() const;
    float ModedActiveTime() const;
    // This getter and those below return the bare talent sum with no base value added, so without
    // talents to sum there is no bonus to apply.
    float ModedResistance() const { return DualWieldStat(DualWieldSkillStat::Resistance); }
    float ModedTimeOnKill() const { return DualWieldStat(DualWieldSkillStat::TimeOnKill); }
    float ModedAmmoReturn() const { return DualWieldStat(DualWieldSkillStat::AmmoReturn); }
    float ModedReloadTime() const { return DualWieldStat(DualWieldSkillStat::ReloadTime); }
    float ModedPowerFactor() const { return DualWieldStat(DualWieldSkillStat::PowerFactor); }
    float ModedHealth() const { return DualWieldStat(DualWieldSkillStat::Health); }

    void Deactivate();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Skill::Visit(v);
        v("_weaponSocket", _weaponSocket);
        v("_damageFactor", _damageFactor);
        v("_activeTime", _activeTime);
        // The running state is visited under names without an underscore, so renaming the member
        // leaves the visited key unchanged. The buffs and _subscribed are not visited.
        v("Active", _active);
        v("Timer", _timer);
    }

protected:
    bool Perform() override;

private:
    void Activate();
    void LayOut(Weapon* selected);
    void Subscribe(bool subscribe);
    void OnWeaponSelected(const WeaponSelectedEvent& e);
    void OnWeaponFired(const WeaponFiredEvent& e);
    void OnCharacterKilled(const CharacterKilledEvent& e);

    engine::Ref<engine::SceneObject> _weaponSocket;
    float _damageFactor = 0.5f;
    float _activeTime = 10;
    bool _active = false;
    float _timer = 0;
    bool _subscribed = false;
    // A shared_ptr may be declared and destroyed while Buff is still incomplete, which keeps the
    // buff header out of this one.
    std::shared_ptr<Buff> _damageBuff;
    std::shared_ptr<Buff> _healthBuff;
    std::shared_ptr<Buff> _resistanceBuff;
    std::shared_ptr<Buff> _reloadBuff;
};

}  // namespace game
