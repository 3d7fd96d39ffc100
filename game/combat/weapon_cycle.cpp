// The weapon's firing cycle, launching, equipping, its listeners and its saved form.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/projectile.h"
#include "game/combat/weapon.h"
#include "game/core/chance_to_count.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/core/vfx_manager.h"
#include "game/persistence/weapon_data.h"

namespace game {

Weapon::Weapon() = default;

Weapon::~Weapon() = default;

void Weapon::OnDestroy() {
    _listeners.Release();
    _pool.DestroyAll();
}

// --- Counts.

void Weapon::SetAmmo(int n) {
    // Negative counts become 0, and anything above the modded maximum is cut to it.
    _ammo = std::clamp(n, 0, ModedMaxAmmo());
}

void Weapon::SetMagazine(int n) {
    _magazine = std::clamp(n, 0, ModedMaxMagazine());
}

// Grows the reserve by a share of what it already holds, so an empty one gains nothing. Fractions
// are dropped: 10 rounds at 0.25 make 12.5, stored as 12, while 3 rounds stay 3.
void Weapon::GainAmmo(float fraction) {
    if (fraction <= 0) return;
    const float grown = static_cast<float>(_ammo) + static_cast<float>(_ammo) * fraction;
    // BoundedCount comes before the cast because converting a NaN or a float beyond the int range
    // is undefined.
    _ammo = std::min(static_cast<int>(BoundedCount(grown)), ModedMaxAmmo());
}

// --- Mods.

void Weapon::AddMod(const WeaponMod& mod) {
    WeaponMod& own = _weaponMods.emplace_back(mod);
    // The copy starts with no time left, whatever mod carried, so a triggered mod waits for its
    // trigger.
    own.Timer = 0;
}

// Restarts the time instead of adding to it: a mod with Duration 5 and 2 seconds left goes back to
// 5.
void Weapon::TriggerMods(WeaponModTrigger trigger) {
    for (WeaponMod& mod : _weaponMods)
        if (mod.Trigger == trigger) mod.Timer = mod.Duration;
}

// --- Cycle.

void Weapon::SetActive(bool active) {
    _active = active;
    ShowActive();
    // Timer and flag are cleared together, so a reload under way is dropped without moving ammo.
    // With the flag left set and the timer at 0, FixedUpdate would complete it.
    _reloadTimer = 0;
    SetReloading(false);
    StopCharge();
    // Set directly, so that the next SetFire(true) counts as a change and starts a charge.
    _fire = false;
}

void Weapon::ShowActive() {
    if (engine::MeshRenderer* mesh = _mesh.Get()) mesh->SetEnabled(_active);
    if (engine::SceneObject* idle = _vfxIdle.Get()) idle->SetActive(_active);
}

void Weapon::SetFire(bool fire) {
    // Without this test, a caller that keeps reporting a held trigger would restart the charge on
    // each call.
    if (fire == _fire) return;
    _fire = fire;
    if (fire)
        StartCharge();
    else
        StopCharge();
}

void Weapon::StartCharge() {
    _chargeTimer = _chargeTime;
    if (engine::SceneObject* charge = _vfxCharge.Get(); charge && _chargeTime > 0)
        charge->SetActive(true);
}

void Weapon::StopCharge() {
    _chargeTimer = 0;
    if (engine::SceneObject* charge = _vfxCharge.Get()) charge->SetActive(false);
}

void Weapon::SetReloading(bool reloading) {
    _reloads = reloading;
    if (game::Character* owner = Character())
        if (engine::Animator* animator = owner->GetAnimator();
            animator && animator->HasParameter("Reloads", engine::AnimatorParameterType::Bool))
            animator->SetBool("Reloads", reloading);
}

void Weapon::Reload() {
    // A reload completed by hand ends the one under way.
    _reloadTimer = 0;
    if (_reloads) SetReloading(false);
    // Rounds still in the magazine join the pool, so none are lost: with size 30, 10 loaded and 50
    // in reserve, the pool of 60 splits into 30 and 30; with 5 in reserve it gives 15 and 0.
    const int pool = _ammo + _magazine;
    const int size = ModedMaxMagazine();
    if (pool < size) {
        _magazine = pool;
        _ammo = 0;
    } else {
        _magazine = size;
        _ammo = pool - size;
    }
    if (_infiniteAmmo) _ammo = ModedMaxAmmo();
    _shotCounter = 0;
    _firstShot = true;
    // Raised once the counts are final. While equipped, this weapon listens too, and
    // OnWeaponReload starts its Reload mods.
    GameEvents::Raise(WeaponReloadEvent(Character()));
}

void Weapon::FixedUpdate() {
    // An inactive weapon stands still altogether, its mod timers included.
    if (!_active) return;
    game::Character* owner = Character();
    const float dt = engine::Time::FixedDeltaTime();
    if (_reloadTimer > 0) {
        _reloadTimer -= dt;
    } else if (_reloads) {
        Reload();
        SetReloading(false);
        StartCharge();
    }
    for (WeaponMod& mod : _weaponMods)
        if (mod.Timer > 0) mod.Timer = std::max(0.0f, mod.Timer - dt);

    // _active is tested again because Reload raises an event, and a listener may have put the
    // weapon away.
    if (!_active || _reloads || !_fire || !owner || owner->Dead()) return;
    if (_magazine >= 1) {
        // The charge runs out before the fire timer is looked at. Shoot clears it, so further
        // shots of a held trigger wait for the fire timer alone, until a release or a reload.
        if (_chargeTimer > 0) {
            _chargeTimer -= dt;
        } else if (_fireTimer < 0) {
            Shoot(*owner);
            // Seconds between shots, counted only while firing. A shot needs a timer below 0, not
            // at 0: with 0.25 and steps of 0.125, the next three steps leave 0.125, 0 and -0.125,
            // and the fourth fires.
            _fireTimer = ModedFireRate();
        } else {
            _fireTimer -= dt;
        }
    } else if (_ammo >= 1) {
        // An empty magazine starts its reload here only while fire is held, since the test above
        // returns otherwise.
        SetReloading(true);
        _reloadTimer = ModedRealoadTime();
    }
}

void Weapon::Shoot(game::Character& owner) {
    StopCharge();
    PlayMuzzleVFX();
    const float extra = ModedFirstShotDamage();
    const engine::Quat aim =
        engine::LookRotation(owner.Target(), engine::kUp, owner.Owner().Rotation());
    LaunchDefault(LaunchSocket(), aim, extra, 1);
    // One round per shot, however many projectiles LaunchDefault sends out.
    --_magazine;
    _firstShot = false;
    // A round given back goes into the magazine, not the reserve. The draw lies in [0, 1), so a
    // chance of 0 never succeeds and 1 always does.
    if (engine::Random::Value() < ModedAmmoReturn()) SetMagazine(_magazine + 1);
    ++_shotCounter;
    if (engine::Animator* animator = owner.GetAnimator();
        animator && animator->HasParameter("Fire", engine::AnimatorParameterType::Trigger))
        animator->SetTrigger("Fire");
    GameEvents::Raise(WeaponFiredEvent(&owner, this));
}

// --- Launching.

void Weapon::LaunchDefault(engine::Vec3 position, engine::Quat rotation, float extra,
                           float factor) {
    // Each further projectile needs a draw of its own.
    for (int launched = 0; launched < ModedMultistrike(); ++launched) {
        const float spread = ModedSpread();
        const float yaw = engine::Random::Range(-spread, spread);
        const float pitch = engine::Random::Range(-spread, spread);
        const engine::Quat turned = rotation * engine::AngleAxis(yaw, engine::kUp) *
                                    engine::AngleAxis(pitch, -engine::kRight);
        LaunchSingle(position, turned, extra, factor);
    }
}

void Weapon::LaunchSingle(engine::Vec3 position, engine::Quat rotation, float extra, float factor) {
    const Projectile* prefab = _projectile.Get();
    game::Character* owner = Character();
    if (!prefab || !owner) return;
    Projectile* projectile = _pool.Take(*prefab);
    projectile->Owner().SetPositionAndRotation(position, rotation);
    projectile->Launch(this, owner, true, extra, factor);
}

engine::Vec3 Weapon::LaunchSocket() const {
    return Owner().TransformPoint(_fireSocket + _launchOffset);
}

engine::Vec3 Weapon::FireSocket() const {
    return Owner().TransformPoint(_fireSocket);
}

// --- Equipping.

void Weapon::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // The model it is held by; the view it lies in the world as is the item's own.
    std::vector<engine::MeshRenderer*> meshes;
    Owner().GetComponentsInChildren(meshes, true);
    const engine::SceneObject* view = ItemView();
    for (engine::MeshRenderer* mesh : meshes)
        if (!view || (&mesh->Owner() != view && !mesh->Owner().IsChildOf(view))) {
            _mesh = mesh;
            break;
        }
    if (engine::MeshRenderer* mesh = _mesh.Get()) mesh->SetEnabled(false);
    ShowActive();
    _ammo = ModedMaxAmmo();
    _magazine = ModedMaxMagazine();
}

void Weapon::Equip(game::Character& owner) {
    // Has to come before SetActive, which shows the model that Initialize finds.
    Initialize();
    Item::Equip(owner);
    SetActive(true);
    // The effects travel with the weapon.
    if (engine::SceneObject* idle = _vfxIdle.Get()) idle->SetParent(&Owner());
    if (engine::SceneObject* charge = _vfxCharge.Get()) charge->SetParent(&Owner());
    Subscribe();
}

void Weapon::Unequip() {
    Item::Unequip();
    SetActive(false);
    _listeners.Release();
}

void Weapon::Subscribe() {
    // Equipping again without Unequip must not register the handlers twice, or one kill would pay
    // out its ammo twice.
    if (!_listeners.Empty()) return;
    _listeners.Add(this, &Weapon::OnSkillUsed);
    _listeners.Add(this, &Weapon::OnKilled);
    _listeners.Add(this, &Weapon::OnDashEnded);
    _listeners.Add(this, &Weapon::OnCriticalHit);
    _listeners.Add(this, &Weapon::OnStatusApplied);
    _listeners.Add(this, &Weapon::OnWeaponReload);
    _listeners.Add(this, &Weapon::OnWeaponSelected);
    _listeners.Add(this, &Weapon::OnStageLoading);
}

void Weapon::OnSkillUsed(const SkillUsedEvent& e) {
    // Events of other characters arrive here too. The null test keeps an event without a character
    // from matching a weapon without an owner.
    if (e.Character && e.Character == Character()) TriggerMods(WeaponModTrigger::UseSkill);
}

void Weapon::OnKilled(const CharacterKilledEvent& e) {
    if (!e.Killer || e.Killer != Character()) return;
    // Triggered before ModedAmmoOnKill() is read, so a mod started by this kill is already active
    // for it.
    TriggerMods(WeaponModTrigger::Kill);
    GainAmmo(ModedAmmoOnKill());
}

void Weapon::OnDashEnded(const DashEndedEvent& e) {
    if (e.Character && e.Character == Character()) TriggerMods(WeaponModTrigger::Dash);
}

void Weapon::OnCriticalHit(const CriticalHitEvent& e) {
    if (!e.Source || e.Source != Character()) return;
    TriggerMods(WeaponModTrigger::Crit);
    GainAmmo(ModedAmmoOnCrit());
}

void Weapon::OnStatusApplied(const StatusAppliedEvent& e) {
    if (e.Source && e.Source == Character()) TriggerMods(WeaponModTrigger::Status);
}

void Weapon::OnWeaponReload(const WeaponReloadEvent& e) {
    if (e.Character && e.Character == Character()) TriggerMods(WeaponModTrigger::Reload);
}

void Weapon::OnWeaponSelected(const WeaponSelectedEvent& e) {
    // e.Weapon is not compared, so selecting another weapon of the same owner triggers these mods
    // too.
    if (e.Character && e.Character == Character()) TriggerMods(WeaponModTrigger::Swap);
}

void Weapon::OnStageLoading(const StageLoadingEvent&) {
    // Shots in flight belong to the stage that goes.
    _pool.DeactivateAll();
}

// --- Presentation.

void Weapon::PlayMuzzleVFX() {
    VFXManager* vfx = Game::VFX();
    if (!vfx) return;
    const game::Character* owner = Character();
    const engine::Quat rotation = owner ? owner->Owner().Rotation() : Owner().Rotation();
    if (!VFXMuzzle.empty()) vfx->Play(VFXMuzzle, FireSocket(), rotation, MUZZLE_VFX_TIME);
    if (!VFXAttachedMuzzle.empty()) vfx->PlayAttached(VFXAttachedMuzzle, Owner(), MUZZLE_VFX_TIME);
}

void Weapon::PlayImpactVFX(engine::Vec3 position) {
    if (VFXImpact.empty()) return;
    if (VFXManager* vfx = Game::VFX()) vfx->Play(VFXImpact, position, IMPACT_VFX_TIME);
}

// --- Saving.

WeaponData Weapon::ToData() const {
    WeaponData data;
    data.Key = Name;
    // Only names are saved; FromData takes the rest from the table, and running timers are not
    // kept.
    for (const WeaponMod& mod : _weaponMods) data.Mods.push_back(mod.Name);
    data.Magazine = _magazine;
    data.Ammo = _ammo;
    return data;
}

void Weapon::FromData(const WeaponData& data, const WeaponModsTable& mods) {
    _weaponMods.clear();
    for (const std::string& name : data.Mods) {
        auto found = std::find_if(mods.WeaponMods.begin(), mods.WeaponMods.end(),
                                  [&](const WeaponMod& m) { return m.Name == name; });
        // A name missing from the table is skipped, and loading goes on without that mod.
        if (found != mods.WeaponMods.end()) AddMod(*found);
    }
    // Keeps a later Initialize from overwriting the restored counts with full ones.
    _initialized = true;
    // The counts follow the mods because both setters clamp to modded limits; set earlier, a count
    // that only a mod makes room for could be cut down.
    SetAmmo(data.Ammo);
    SetMagazine(data.Magazine);
}

}  // namespace game
