#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "game/combat/combat_enums.h"
#include "game/combat/projectile.h"
#include "game/combat/projectile_pool.h"
#include "game/combat/weapon_mod.h"
#include "game/core/event_subscriptions.h"
#include "game/core/events/event_enums.h"
#include "game/loot/item.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

namespace game {

class Character;
class Projectile;
class WeaponModsTable;
struct CharacterKilledEvent;
struct CriticalHitEvent;
struct DashEndedEvent;
struct SkillUsedEvent;
struct StageLoadingEvent;
struct StatusAppliedEvent;
struct WeaponData;
struct WeaponReloadEvent;
struct WeaponSelectedEvent;

// An item a character carries and fires. It runs the firing cycle (charge-up, fire interval,
// magazine, reload), turns each shot into projectiles from its own pool, and computes the damage
// of every hit from its numbers, its mods and its owner's talents and buffs.
//
// Several moded values are a fresh random draw on every read (ModedMultistrike, ModedChain,
// ModedPierceThrough, ModedBounce, ModedDamageType on ties): only the simulation reads them.
// Presentation shows DPS, which draws nothing.
class Weapon : public Item {
public:
    static constexpr float AOE_DAMAGE_SCALE = 0.5f;
    static constexpr float MIN_RELOAD_TIME = 0.1f;
    // Projectiles of one shot, whatever the mods add: each is a pooled object of its own.
    static constexpr int MAX_MULTISTRIKE = 20;
    static constexpr float MUZZLE_VFX_TIME = 0.2f;
    static constexpr float IMPACT_VFX_TIME = 1.0f;

    game::DamageType DamageType = game::DamageType::Base;
    // Effects played by name through the visual-effects manager.
    std::string VFXMuzzle;
    std::string VFXAttachedMuzzle;
    std::string VFXImpact;

    Weapon();
    ~Weapon() override;

    float StatScale(WeaponStat stat) const;

    // --- Designer numbers.
    WeaponAnimationLayer Stance() const { return _stance; }
    float Range() const { return _range; }
    float Multistrike() const { return _multistrike; }
    float ProjectileSpeed() const { return _projectileSpeed; }
    float Recoil() const { return _recoil; }
    bool InfiniteAmmo() const { return _infiniteAmmo; }
    const Projectile* ProjectileTemplate() const { return _projectile.Get(); }

    // --- Moded values, recomputed on every read.
    float ModedDamage() const;
    int ModedMultistrike() const;
    float ModedFireRate() const;
    float ModedSpread() const;
    float ModedCritChance() const;
    float ModedCritMultiplier() const;
    int ModedMaxAmmo() const;
    int ModedMaxMagazine() const;
    float ModedRealoadTime() const;
    float ModedStatusChance() const;
    float ModedAOE() const;
    int ModedPierceThrough() const;
    int ModedChain() const;
    int ModedBounce() const;
    float ModedFireDamage() const;
    float ModedElectricDamage() const;
    float ModedCorrosiveDamage() const;
    float ModedLowLifeDamage() const;
    float ModedFullLifeDamage() const;
    float ModedFirstShotDamage() const;
    float ModedShotScaledDamage() const;
    float ModedMagazineLowAmountDamage() const;
    float ModedAmmoOnCrit() const { return StatScale(WeaponStat::AmmoOnCrit); }
    float ModedAmmoOnKill() const { return StatScale(WeaponStat::AmmoOnKill); }
    float ModedAmmoReturn() const { return StatScale(WeaponStat::AmmoReturn); }
    float ModedAOEDamage() const { return StatScale(WeaponStat::AOEDamage); }
    float ModedNonElementalDamage() const { return StatScale(WeaponStat::NonElementalDamage); }
    float ModedElementalDamage() const { return StatScale(WeaponStat::ElementalDamage); }
    float ModedRandomStatusChance() const { return StatScale(WeaponStat::RandomStatusChance); }
    float ModedNonCritDamage() const { return StatScale(WeaponStat::NonCritDamage); }
    game::DamageType ModedDamageType() const;
    float FireRange() const;
    // Damage per second without a draw: the multistrike counts at its expected value.
    float DPS() const;

    // --- Cycle.
    bool Active() const { return _active; }
    // Selecting or deselecting shows or hides the weapon and resets its cycle.
    void SetActive(bool active);
    bool Fire() const { return _fire; }
    void SetFire(bool fire);
    bool Reloads() const { return _reloads; }
    // Completes a reload at once.
    void Reload();
    float ChargeTimer() const { return _chargeTimer; }
    float FireTimer() const { return _fireTimer; }
    float ReloadTimer() const { return _reloadTimer; }
    int ShotCounter() const { return _shotCounter; }
    bool FirstShot() const { return _firstShot; }

    int Magazine() const { return _magazine; }
    int Ammo() const { return _ammo; }
    void AddAmmo(int n) { SetAmmo(_ammo + n); }
    void SetAmmo(int n);
    void AddMagazine(int n) { SetMagazine(_magazine + n); }
    void SetMagazine(int n);

    // --- Mods: each weapon holds its own copies, since a mod carries a timer.
    const std::vector<WeaponMod>& WeaponMods() const { return _weaponMods; }
    void AddMod(const WeaponMod& mod);
    void ClearMods() { _weaponMods.clear(); }
    // Every mod with this trigger runs for its duration from now.
    void TriggerMods(WeaponModTrigger trigger);

    void Equip(game::Character& owner) override;
    void Unequip() override;

    // --- Damage of one hit.
    void DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                      float extra, float factor);
    void DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                      float extra, bool reflected, bool area, float factor);
    // The full form, from a given base damage.
    void DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                      float base, float extra, bool reflected, bool area);

    // --- Launching.
    void LaunchDefault(engine::Vec3 position, engine::Quat rotation, float extra, float factor);
    void LaunchSingle(engine::Vec3 position, engine::Quat rotation, float extra, float factor);
    engine::Vec3 LaunchSocket() const;
    engine::Vec3 FireSocket() const;
    // Copies of projectiles this weapon made so far.
    size_t PooledProjectiles() const { return _pool.Count(); }

    // --- Saving.
    WeaponData ToData() const;
    // Mods by name from the table (unknown names are skipped), then the counts.
    void FromData(const WeaponData& data, const WeaponModsTable& mods);

    void PlayMuzzleVFX();
    void PlayImpactVFX(engine::Vec3 position);

    void FixedUpdate() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_stance", _stance);
        v("DamageType", DamageType);
        v("_infiniteAmmo", _infiniteAmmo);
        v("_maxAmmo", _maxAmmo, engine::Count());
        v("_maxMagazine", _maxMagazine, engine::Count());
        v("_multistrike", _multistrike, engine::Count());
        v("_damage", _damage, engine::AtLeast(0));
        v("_damageDispersion", _damageDispersion, engine::AtLeast(0));
        v("_fireRate", _fireRate, engine::AtLeast(0));
        v("_statusChance", _statusChance, engine::AtLeast(0));
        v("_critChance", _critChance, engine::Count());
        v("_critMutiplier", _critMutiplier, engine::AtLeast(0));
        v("_aoe", _aoe, engine::AtLeast(0));
        v("_fireRange", _fireRange, engine::AtLeast(0));
        v("_range", _range, engine::AtLeast(0));
        v("_spread", _spread, engine::AtLeast(0));
        v("_pierceThrough", _pierceThrough, engine::Count());
        v("_bounce", _bounce, engine::Count());
        v("_chain", _chain, engine::Count());
        v("_reloadTime", _reloadTime, engine::AtLeast(0));
        v("_chargeTime", _chargeTime, engine::AtLeast(0));
        v("_recoil", _recoil);
        v("_projectile", _projectile, engine::kNotRequired);
        v("_projectileSpeed", _projectileSpeed, engine::AtLeast(0));
        v("VFXIdle", _vfxIdle, engine::kNotRequired);
        v("VFXCharge", _vfxCharge, engine::kNotRequired);
        v("VFXMuzzle", VFXMuzzle);
        v("VFXAttachedMuzzle", VFXAttachedMuzzle);
        v("VFXImpact", VFXImpact);
        v("_fireSocket", _fireSocket);
        v("_launchOffset", _launchOffset);
        v("WeaponMods", _weaponMods);
        // Run-time state.
        v("Active", _active);
        v("Fire", _fire);
        v("Reloads", _reloads);
        v("Magazine", _magazine);
        v("Ammo", _ammo);
        v("ChargeTimer", _chargeTimer);
        v("FireTimer", _fireTimer);
        v("ReloadTimer", _reloadTimer);
        v("FirstShot", _firstShot);
        v("ShotCounter", _shotCounter);
        v("Initialized", _initialized);
    }

private:
    void Initialize();
    void Shoot(game::Character& owner);
    void StartCharge();
    void StopCharge();
    void SetReloading(bool reloading);
    void ShowActive();
    void GainAmmo(float fraction);
    // The owner's events, while equipped.
    void Subscribe();
    void OnSkillUsed(const SkillUsedEvent& e);
    void OnKilled(const CharacterKilledEvent& e);
    void OnDashEnded(const DashEndedEvent& e);
    void OnCriticalHit(const CriticalHitEvent& e);
    void OnStatusApplied(const StatusAppliedEvent& e);
    void OnWeaponReload(const WeaponReloadEvent& e);
    void OnWeaponSelected(const WeaponSelectedEvent& e);
    void OnStageLoading(const StageLoadingEvent& e);

    WeaponAnimationLayer _stance = WeaponAnimationLayer::Rifle;
    bool _infiniteAmmo = false;
    int _maxAmmo = 100;
    int _maxMagazine = 10;
    float _multistrike = 1;
    float _damage = 10;
    float _damageDispersion = 0;
    float _fireRate = 0.5f;
    float _statusChance = 0;
    float _critChance = 0;
    float _critMutiplier = 2;
    float _aoe = 0;
    float _fireRange = 10;
    float _range = 20;
    float _spread = 0;
    float _pierceThrough = 0;
    float _bounce = 0;
    float _chain = 0;
    float _reloadTime = 1;
    float _chargeTime = 0;
    float _recoil = 0;
    engine::Ref<Projectile> _projectile;
    float _projectileSpeed = 30;
    engine::Ref<engine::SceneObject> _vfxIdle;
    engine::Ref<engine::SceneObject> _vfxCharge;
    engine::Vec3 _fireSocket{0};
    engine::Vec3 _launchOffset{0};
    std::vector<WeaponMod> _weaponMods;

    bool _active = false;
    bool _fire = false;
    bool _reloads = false;
    int _magazine = 0;
    int _ammo = 0;
    float _chargeTimer = 0;
    float _fireTimer = 0;
    float _reloadTimer = 0;
    bool _firstShot = false;
    int _shotCounter = 0;
    bool _initialized = false;
    EventSubscriptions _listeners;
    engine::Ref<engine::MeshRenderer> _mesh;
    ProjectilePool _pool;
};

}  // namespace game
