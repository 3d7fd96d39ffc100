/*
 * Gives the owner a timed state in which its carried weapons are all out at once, backed by four
 * buffs. Activate refills the weapons, writes the current strengths into the buffs, applies them
 * and starts the timer; Deactivate undoes the buffs and the weapon layout. FixedUpdate counts the
 * timer down, while game events rearrange the weapons on a switch, refund ammunition on a shot and
 * add time on a kill. The handlers act only while _active is set and only for this skill's owner.
 */
#include "game/combat/skills/dual_wield_skill.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/skill_talents.h"

namespace game {

namespace {
// Overwrites every modifier in place, so the buffs can be built once and take new strengths at
// each use.
void SetScale(Buff& buff, float scale) {
    for (WeaponMod& mod : buff.EditWeaponMods())
        for (WeaponStatMod& m : mod.WeaponStatMods) m.Scale = scale;
    for (CharacterMod& mod : buff.EditCharacterMods())
        for (CharacterStatMod& m : mod.Mods) m.Scale = scale;
}
}  // namespace

// Built with zero strength, since talents and power are only read in Activate. Being permanent,
// they last until Deactivate removes them.
DualWieldSkill::DualWieldSkill()
    : _damageBuff(Buff::Create()->SetPermanent(true)->AddWeaponStat(WeaponStat::Damage, 0)),
      _healthBuff(
          Buff::Create()->SetPermanent(true)->AddCharacterStat(CharacterStat::MaxHealth, 0)),
      _resistanceBuff(
          Buff::Create()->SetPermanent(true)->AddCharacterStat(CharacterStat::DamageResistance, 0)),
      _reloadBuff(Buff::Create()->SetPermanent(true)->AddWeaponStat(WeaponStat::ReloadTime, 0)) {}

DualWieldSkill::~DualWieldSkill() {
    Subscribe(false);
}

void DualWieldSkill::Awake() {
    Skill::Awake();
    Subscribe(true);
}

void DualWieldSkill::OnDestroy() {
    Subscribe(false);
    Skill::OnDestroy();
}

void DualWieldSkill::Subscribe(bool subscribe) {
    // Both OnDestroy and the destructor unsubscribe, so the flag turns the repeated call into
    // nothing.
    if (subscribe == _subscribed) return;
    _subscribed = subscribe;
    if (subscribe) {
        GameEvents::Subscribe<WeaponSelectedEvent>(this, &DualWieldSkill::OnWeaponSelected);
        GameEvents::Subscribe<WeaponFiredEvent>(this, &DualWieldSkill::OnWeaponFired);
        GameEvents::Subscribe<CharacterKilledEvent>(this, &DualWieldSkill::OnCharacterKilled);
    } else {
        GameEvents::Unsubscribe<WeaponSelectedEvent>(this, &DualWieldSkill::OnWeaponSelected);
        GameEvents::Unsubscribe<WeaponFiredEvent>(this, &DualWieldSkill::OnWeaponFired);
        GameEvents::Unsubscribe<CharacterKilledEvent>(this, &DualWieldSkill::OnCharacterKilled);
    }
}

float DualWieldSkill::DualWieldStat(DualWieldSkillStat stat) const {
    const game::Character* owner = Character();
    // Talents add to the base value; without an owner the sum is 0 and the base stands alone.
    return owner ? SumTalentStat<DualWieldSkillTalent>(owner->Talents(), stat) : 0.0f;
}

float DualWieldSkill::ModedDamage() const {
    return _damageFactor + DualWieldStat(DualWieldSkillStat::Damage);
}

float DualWieldSkill::ModedActiveTime() const {
    return _activeTime + DualWieldStat(DualWieldSkillStat::ActiveTime);
}

bool DualWieldSkill::Perform() {
    game::Character* owner = Character();
    // A sword anywhere among the carried weapons refuses the cast, not just one in hand, and the
    // check comes before anything is changed.
    for (const auto& ref : owner->Weapons())
        if (const Weapon* weapon = ref.Get();
            weapon && weapon->Stance() == WeaponAnimationLayer::Sword) {
            if (UIManager* ui = Game::UI())
                ui->ShowNotification(SWORD_NOTIFICATION, NotificationType::Warning);
            ResetCooldown();
            return false;
        }
    Activate();
    return true;
}

void DualWieldSkill::Activate() {
    game::Character* owner = Character();
    for (const auto& ref : owner->Weapons())
        if (Weapon* weapon = ref.Get()) {
            weapon->SetMagazine(weapon->ModedMaxMagazine());
            weapon->Reload();
        }
    // Only the part of power above 1 counts, weighted by the factor. Damage 0.2 with power 1.5 and
    // factor 0.5 gives 0.2 * (1 + 0.5 * 0.5) = 0.25; power 1 leaves 0.2.
    SetScale(*_damageBuff, ModedDamage() * (1 + (ModedPower() - 1) * ModedPowerFactor()));
    SetScale(*_healthBuff, ModedHealth());
    SetScale(*_resistanceBuff, ModedResistance());
    SetScale(*_reloadBuff, ModedReloadTime());
    // Goes through pointers to the members so that a clone replaces the member itself; Deactivate
    // then removes the buff that was really applied.
    for (std::shared_ptr<Buff>* buff :
         {&_damageBuff, &_healthBuff, &_resistanceBuff, &_reloadBuff}) {
        const auto& held = owner->Buffs();
        const bool holds = std::find(held.begin(), held.end(), *buff) != held.end();
        // A live buff already has its new strengths from SetScale, so applying it again is skipped
        // and a recast doesn't stack.
        if (holds && !(*buff)->Removed()) continue;
        // One flagged for removal leaves at the next tick: a fresh copy with the same mods stays.
        if (holds) *buff = (*buff)->Clone();
        (*buff)->Apply(*owner);
    }
    _active = true;
    // Set, not added to: a recast restarts the time and drops what kills had added.
    _timer = ModedActiveTime();
    // Comes last because LayOut may call Deactivate, which would otherwise be undone by the lines
    // above.
    LayOut(owner->ActiveWeapon());
}

void DualWieldSkill::LayOut(Weapon* selected) {
    game::Character* owner = Character();
    if (!owner || !selected) return;
    // Switching to a sword during the effect ends it early, in keeping with the check in Perform.
    if (selected->Stance() == WeaponAnimationLayer::Sword) {
        Deactivate();
        return;
    }
    for (const auto& ref : owner->Weapons()) {
        Weapon* weapon = ref.Get();
        if (!weapon) continue;
        // The selected weapon takes the owner's socket and the others share the skill's second
        // one. A missing socket leaves the parent as it was.
        engine::SceneObject* socket =
            weapon == selected ? owner->WeaponSocket() : _weaponSocket.Get();
        if (socket) weapon->Owner().SetParent(socket, false);
        weapon->Owner().SetLocalPosition(engine::Vec3(0));
        weapon->Owner().SetLocalRotation(engine::kIdentity);
        weapon->SetActive(true);
    }
    owner->SwitchAnimationLayer(WeaponAnimationLayer::Double);
}

void DualWieldSkill::Deactivate() {
    _active = false;
    // The buffs come off before the owner check, so they are removed even when the owner is gone.
    for (const auto& buff : {_damageBuff, _healthBuff, _resistanceBuff, _reloadBuff})
        buff->Remove();
    game::Character* owner = Character();
    if (!owner) return;
    Weapon* selected = owner->ActiveWeapon();
    for (const auto& ref : owner->Weapons()) {
        Weapon* weapon = ref.Get();
        if (!weapon) continue;
        if (engine::SceneObject* socket = owner->WeaponSocket()) {
            weapon->Owner().SetParent(socket, false);
            weapon->Owner().SetLocalPosition(engine::Vec3(0));
            weapon->Owner().SetLocalRotation(engine::kIdentity);
        }
        // Back to one visible weapon: the others return to the main socket switched off.
        weapon->SetActive(weapon == selected);
    }
    if (selected) owner->SwitchAnimationLayer(selected->Stance());
}

void DualWieldSkill::FixedUpdate() {
    Skill::FixedUpdate();
    if (!_active) return;
    _timer -= engine::Time::FixedDeltaTime();
    if (_timer <= 0) Deactivate();
}

void DualWieldSkill::OnWeaponSelected(const WeaponSelectedEvent& e) {
    // The null check matters, since an event without a character would otherwise match a skill
    // without an owner.
    if (_active && e.Character && e.Character == Character()) LayOut(e.Weapon);
}

void DualWieldSkill::OnWeaponFired(const WeaponFiredEvent& e) {
    if (!_active || !e.Character || e.Character != Character() || !e.Weapon) return;
    // Rolls once per shot and puts one round back: a chance of 0.25 refunds about one shot in
    // four.
    if (engine::Random::Value() <= ModedAmmoReturn()) e.Weapon->AddMagazine(1);
}

void DualWieldSkill::OnCharacterKilled(const CharacterKilledEvent& e) {
    // Extends the running timer with no upper limit here, so a steady run of kills can keep the
    // state going.
    if (_active && e.Killer && e.Killer == Character()) _timer += ModedTimeOnKill();
}

}  // namespace game
