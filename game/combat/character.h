/*
 * A figure's combat state is kept here behind a few writing paths. A hit enters through
 * DealDamage, is scaled by the moded stats and drains shield, armor and health in that order;
 * exhausted health leads to Kill, and Revive brings the figure back. Charge changes go through
 * SetCharges, which clamps them, reports them and restarts their decay. Timed work runs in
 * routines whose handles are members, one per job. _dead gates damage, healing and charges, so the
 * moment at which it is set or cleared matters to the calls around it. Visit lists the fields for
 * content, copies and the state hash.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/field.h"
#include "engine/reflect/hasher.h"
#include "engine/routines/routine.h"
#include "game/combat/combat_enums.h"
#include "game/combat/skill.h"
#include "game/core/event_subscriptions.h"
#include "game/core/events/event_enums.h"
#include "game/progression/talent_wrapper.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// Declarations are enough here because these types are held through Ref, shared_ptr or pointers,
// or taken by reference. Code that reaches into one has to include its header.
class Buff;
class Glyph;
class Item;
class Talent;
class Weapon;
struct CharacterDamagedEvent;
struct CharacterKilledEvent;
struct CriticalHitEvent;
struct DashEndedEvent;
struct DashStartedEvent;
struct SecondTickEvent;
struct SkillUsedEvent;
struct StatusAppliedEvent;
struct WeaponReloadEvent;
struct WeaponSelectedEvent;

// The component of every fighting figure: the player's hero, the enemies and summoned allies. It
// owns the three pools (health, armor, shield), the damage intake, death and revival, charges, the
// combat flag, the carried weapons, the skill, buffs, talents and glyphs, and it moves its body.
// Everything that happens to it is raised on the game event bus.
//
// Simulation state advances in fixed steps only; the animator it drives is presentation and is
// never read back.
class Character : public engine::Component {
public:
    static constexpr float COMBAT_DURATION = 4.0f;
    static constexpr float DASH_DURATION = 0.2f;
    static constexpr float MAX_TURN_DEGREES = 8.0f;
    // Applied after resistance, so it also scales what the cap let through: 100 damage at the 0.9
    // cap becomes 10, and a head hit makes that 12.5.
    static constexpr float HEADSHOT_MULTIPLIER = 1.25f;
    // Caps the sum of all resistances, not each one, so at least a tenth of a hit passes this
    // step.
    static constexpr float MAX_RESISTANCE = 0.9f;
    static constexpr float ENDURANCE_CHARGE_RESISTANCE = 0.05f;
    static constexpr float POWER_CHARGE_POWER = 0.1f;
    static constexpr float FRENZY_CHARGE_DAMAGE = 0.15f;
    static constexpr int BASE_MAX_CHARGES = 3;
    static constexpr float CHARGES_DURATION = 5.0f;
    // Seconds between Kill and the removal of a figure that cannot be resurrected.
    static constexpr float DESTROY_DELAY = 5.0f;
    static constexpr float MAX_AVOID_CHANCE = 0.5f;
    // A fraction of health, measured before the hit, from which OneShotProtection applies.
    static constexpr float FULL_LIFE_PERCENT = 0.8f;
    static constexpr float LOW_LIFE_PERCENT = 0.2f;
    // SpawnGrow multiplies by 4, the reciprocal of this duration. Changing one without the other
    // makes the capsule finish growing early or jump at the end.
    static constexpr float SPAWN_GROW_DURATION = 0.25f;
    // Radius from which the capsule starts growing towards its full _capsuleRadius.
    static constexpr float SPAWN_RADIUS = 0.1f;
    static constexpr float DEATH_LAYER_BLEND = 0.1f;
    static constexpr float LAYER_SWITCH_BLEND = 0.25f;
    // Compare it with a squared length only: 1e-10 corresponds to a length of 1e-5.
    static constexpr float UNAIMED = 1e-10f;  // squared length below which a vector is zero

    // --- Configuration (designer data).
    std::string Name = "Character";
    // Serialized as "Owner"; the member name leaves the component's Owner() reachable.
    game::CharacterOwner CharacterOwner = game::CharacterOwner::Player;
    CharacterType Type = CharacterType::Common;
    // A hit that would kill leaves 1 health instead, provided health stood at FULL_LIFE_PERCENT or
    // more before it and the moded maximum is not below the configured one.
    bool OneShotProtection = false;
    // When false, Kill also schedules the owner's destruction. When true, the body stays in the
    // scene for Revive.
    bool CanBeRessurected = false;

    Character();
    ~Character() override;

    // --- Stats, recomputed on every read.
    float StatScale(CharacterStat stat) const;
    // As the maximum is computed and not stored, a drop in stats can leave a pool above it until
    // the next clamped write.
    float ModedMaxHealth() const;
    float ModedMaxShield() const;
    float ModedMaxArmor() const;
    float ModedMaxSpeed() const;
    // One of four terms that DealDamage adds up before the cap; the low life, no shield and
    // endurance charge resistances are the others.
    float ModedDamageResistance() const;
    float ModedLowLifeDamageResistance() const;
    float ModedNoShieldDamageResistance() const;
    // Compared with one random draw per hit. Success drops the whole hit, before reflection and
    // before the shield recharge is restarted.
    float ModedDamageAvoidChance() const;
    // Consulted only when a hit would exhaust health and one-shot protection did not apply;
    // success leaves 1 health.
    float ModedDeathAvoidChance() const;
    // The share of a hit that is removed before anything else looks at the amount: 0.25 turns 100
    // into 75, and 1 turns it into 0.
    float ModedInvincibility() const;
    float ModedHealthRegenPercent() const;
    float ModedShieldRegenPercent() const;
    float ModedArmorRegenPercent() const;
    float ModedHealthRecoverOnKill() const;
    float ModedShieldRecoverOnKill() const;
    float ModedArmorRecoverOnKill() const;
    // A fraction of the damage left after invincibility but before resistance: 0.2 of a 50 point
    // hit sends back 10. It has no effect while the figure carries no weapon.
    float ModedDamageReflect() const;
    // A fraction of the maximum shield per second, not points: 0.2 with a maximum of 50 restores
    // 10 points a second.
    float ModedShieldRechargeRate() const;
    float ModedShieldRechargeDelay() const;
    float ModedDashCooldown() const;
    float ModedChargesDuration() const;
    int ModedMaxPowerCharges() const;
    int ModedMaxFrenzyCharges() const;
    int ModedMaxEnduranceCharges() const;
    // The upper bound to which SetCharges clamps a count of this kind.
    int ModedMaxCharges(ChargeType kind) const;
    float ModedPowerChargeChance() const;
    float ModedFrenzyChargeChance() const;
    float ModedEnduranceChargeChance() const;
    float ModedPowerChargePower() const;
    float ModedFrenzyChargeDamage() const;
    float ModedEnduranceChargeResistance() const;
    // A fraction, not a number out of 100: DealDamage compares it with 0.8.
    float HealthPercent() const;
    float ShieldPercent() const;
    float ArmorPercent() const;
    // The plain sum of the pools, without resistance or damage type: 100 health, 20 armor and 50
    // shield give 170.
    float EffectiveHealthPool() const { return _health + _armor + _shield; }
    float MaxEffectiveHealthPool() const;
    float FireRange() const;
    bool Reloads() const;
    // The radius around HeadSocket within which a hit point counts as a head hit, the boundary
    // included.
    float HeadSize() const;

    // --- Pools, each clamped to [0, moded max].
    float Health() const { return _health; }
    float Armor() const { return _armor; }
    float Shield() const { return _shield; }
    void SetHealth(float value);
    void SetArmor(float value);
    void SetShield(float value);
    // The configured base value. Use ModedMaxHealth for the limit that is in force.
    float MaxHealth() const { return _maxHealth; }

    // --- Sockets: world points of the figure.
    engine::Vec3 HeadSocket() const;
    engine::Vec3 BodySocket() const;
    engine::Vec3 OverheadSocket() const;
    engine::Vec3 SkillSocket() const;
    // Can be null, since content need not set the socket.
    engine::SceneObject* WeaponSocket() const { return _weaponSoket.Get(); }

    // --- Damage and recovery.
    static float DamageMultiplier(DamageType type, PoolType pool);
    // For damage without a hit point: it lands on the body socket with crit level 0 and may be
    // reflected.
    void DealDamage(Character* attacker, float amount, DamageType type);
    // critLevel does not change the amount here; it is only passed on in the damage event, so
    // callers must scale the damage beforehand. reflected marks a hit that is itself a reflection,
    // which keeps two reflecting figures from bouncing it back and forth.
    void DealDamage(Character* attacker, float amount, DamageType type, engine::Vec3 point,
                    int critLevel, bool reflected);
    // Ignored for the dead and for NaN. A negative amount drains the pool, but health stops at 1.
    void Regen(float amount, PoolType pool);
    // The fraction is of the moded maximum: 0.1 with a maximum of 150 gives 15.
    void RegenPercent(float fraction, PoolType pool);
    // Does nothing on a dead figure, so a revival has to clear the dead flag first.
    void Restore();
    // Bypasses resistance, avoidance and one-shot protection. It names no killer:
    // CharacterKilledEvent comes from DealDamage, while this raises only CharacterDiedEvent.
    void Kill();
    // Refills the pools and shows the active weapon again, but the charges cleared by Kill stay
    // cleared.
    void Revive();
    // Moves the figure at once, stops its body and lets the capsule grow from its small radius
    // again.
    void Warp(engine::Vec3 position, engine::Quat rotation);

    // --- Charges.
    int PowerCharges() const { return _powerCharges; }
    int FrenzyCharges() const { return _frenzyCharges; }
    int EnduranceCharges() const { return _enduranceCharges; }
    int Charges(ChargeType kind) const;
    void SetPowerCharges(int count) { SetCharges(ChargeType::Power, count); }
    void SetFrenzyCharges(int count) { SetCharges(ChargeType::Frenzy, count); }
    void SetEnduranceCharges(int count) { SetCharges(ChargeType::Endurance, count); }
    // A negative count takes charges away. The result is clamped, and the decay delay starts anew
    // even if the count stays the same.
    void AddCharges(ChargeType kind, int count);
    // Returns how many were really removed: asking for 5 while holding 2 returns 2.
    int RemoveCharges(ChargeType kind, int count);
    void SetCharges(ChargeType kind, int count);
    // Whole charges of the chance, and one more when a draw is below its fraction.
    void GainChargesByChance(ChargeType kind, float chance);

    // --- State.
    bool Dead() const { return _dead; }
    bool Combat() const { return _combat; }
    bool Moving() const { return _moving; }
    bool Dashing() const { return _dashing; }
    bool Loaded() const { return _loaded; }
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool Targeted() const { return _targeted; }
    void SetTargeted(bool targeted) { _targeted = targeted; }
    void SetCombat(bool combat);
    float CombatTimer() const { return _combatTimer; }
    float Speed() const { return _speed; }

    // Aim direction; zero means not aiming. A non-zero aim enters combat.
    engine::Vec3 Target() const { return _target; }
    void SetTarget(engine::Vec3 direction);

    // --- Movement, turning and dash.
    void Move(engine::Vec3 direction, float speedFactor = 1.0f);
    void Rotate(engine::Vec3 direction);
    void Stop();
    void Push(engine::Vec3 vector);
    bool Dash();
    bool Dash(engine::Vec3 direction);
    float DashCooldown() const { return _dashCooldownTimer; }
    engine::Vec3 MoveDirectionVector() const { return _moveInput; }
    engine::Vec3 PushDirectionVector() const { return _pushInput; }
    engine::Vec3 MoveAnimationVector() const { return _moveDirection; }
    engine::Vec3 MoveVelocity() const { return _moveVelocity; }
    engine::Vec3 ExternalVelocity() const { return _externalVelocity; }
    engine::Vec3 Impulse() const { return _impulse; }

    // --- Weapons, items, skill, talents, glyphs.
    const std::vector<engine::Ref<Weapon>>& Weapons() const { return _weapons; }
    int ActiveWeaponIndex() const { return _activeWeapon; }
    // How many weapons it carries at most.
    int MaxWeapons() const { return _maxWeapons < 1 ? 1 : _maxWeapons; }
    // The selected weapon, or null without weapons.
    Weapon* ActiveWeapon() const;
    bool Equip(Item* item);
    bool UnEquip(Item* item);
    // Takes every weapon, or every glyph, off and destroys it. Unequipping would throw it into
    // the stage: this is for equipment that is replaced whole (a restored checkpoint's).
    void DestroyWeapons();
    void DestroyGlyphs();
    bool SelectWeapon(int index);
    bool NextWeapon();
    void SwitchAnimationLayer(WeaponAnimationLayer layer);
    Skill* GetSkill() const { return _skill.Get(); }
    void UseSkill();
    // Iterators into this list end with SetTalents, which moves a whole new vector in.
    const std::vector<TalentWrapper>& Talents() const { return _talents; }
    void LearnTalent(Talent* talent);
    // Replaces the run's talents whole: the player's own, copied in when it spawns.
    void SetTalents(std::vector<TalentWrapper> talents) { _talents = std::move(talents); }
    const std::vector<engine::Ref<Glyph>>& Glyphs() const { return _glyphs; }
    // Kept by glyphs as they are equipped and unequipped.
    void AddGlyph(Glyph& glyph);
    void RemoveGlyph(Glyph& glyph);
    void TriggerGlyphs(GlyphTrigger trigger);

    // --- Buffs: owned by this list from their application to their removal.
    const std::vector<std::shared_ptr<Buff>>& Buffs() const { return _buffs; }

    // --- Targets.
    bool IsValidTarget(const Character* other) const;
    bool IsValidEnemyTarget(const Character* other) const;
    bool IsValidAllyTarget(const Character* other) const;
    // The character a collider counts as: through its hitbox, else the nearest one up its tree.
    static Character* FromCollider(const engine::Collider* collider);

    // --- Engine parts.
    engine::Rigidbody* Body() const { return _body.Get(); }
    engine::CapsuleCollider* Collider() const { return _collider.Get(); }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    void Load();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The strings are the serialized names, so a member can be renamed freely while its string
    // must stay the same for existing content to load. State that is not listed here is not seen
    // by a visitor.
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Owner", CharacterOwner);
        v("Type", Type);
        v("OneShotProtection", OneShotProtection);
        v("CanBeRessurected", CanBeRessurected);
        // Health must be above zero, while armor and shield may be zero for figures that go
        // without those pools.
        v("_maxHealth", _maxHealth, engine::Above(0));
        v("_maxArmor", _maxArmor, engine::AtLeast(0));
        v("_maxShield", _maxShield, engine::AtLeast(0));
        v("_maxSpeed", _maxSpeed, engine::AtLeast(0));
        v("_shieldRechargeRate", _shieldRechargeRate, engine::AtLeast(0));
        v("_shieldRechargeDelay", _shieldRechargeDelay, engine::AtLeast(0));
        v("_dashRange", _dashRange, engine::AtLeast(0));
        v("_dashCooldown", _dashCooldown, engine::AtLeast(0));
        v("_headSize", _headSize, engine::AtLeast(0));
        v("_headSocket", _headSocket);
        v("_overheadSocket", _overheadSocket);
        v("_bodySocket", _bodySocket);
        v("_skillSocket", _skillSocket);
        v("_headSocketTransform", _headSocketTransform, engine::kNotRequired);
        v("_overheadSocketTransform", _overheadSocketTransform, engine::kNotRequired);
        v("_bodySocketTransform", _bodySocketTransform, engine::kNotRequired);
        v("_skillSocketTransform", _skillSocketTransform, engine::kNotRequired);
        // kMaxWeaponSlots is declared further down; a member function body may use it because it
        // is compiled as if the class were complete.
        v("_maxWeapons", _maxWeapons, engine::InRange(1, kMaxWeaponSlots));
        v("_weaponSoket", _weaponSoket, engine::kNotRequired);
        v("_moveAnimationSpeed", _moveAnimationSpeed, engine::AtLeast(0));
        v("_animatorCombat", _animatorCombat);
        v("_animatorCharge", _animatorCharge);
        v("_animatorMoving", _animatorMoving);
        v("_animatorDash", _animatorDash);
        v("_animatorDead", _animatorDead);
        v("_animatorHit", _animatorHit);
        // Run-time state: the state hash and copies see it, content may not set it.
        v("Health", _health, engine::kRuntime);
        v("Armor", _armor, engine::kRuntime);
        v("Shield", _shield, engine::kRuntime);
        v("PowerCharges", _powerCharges, engine::kRuntime);
        v("FrenzyCharges", _frenzyCharges, engine::kRuntime);
        v("EnduranceCharges", _enduranceCharges, engine::kRuntime);
        v("Dead", _dead, engine::kRuntime);
        v("Combat", _combat, engine::kRuntime);
        v("Moving", _moving, engine::kRuntime);
        v("Paused", _paused, engine::kRuntime);
        v("Targeted", _targeted, engine::kRuntime);
        v("Dashing", _dashing, engine::kRuntime);
        v("Target", _target, engine::kRuntime);
        v("MoveDirectionVector", _moveInput, engine::kRuntime);
        v("SpeedFactor", _speedFactor, engine::kRuntime);
        v("PushDirectionVector", _pushInput, engine::kRuntime);
        v("ExternalVelocity", _externalVelocity, engine::kRuntime);
        v("MoveVelocity", _moveVelocity, engine::kRuntime);
        v("Impulse", _impulse, engine::kRuntime);
        v("MoveAnimationVector", _moveDirection, engine::kRuntime);
        v("CombatTimer", _combatTimer, engine::kRuntime);
        v("RegenTimer", _regenTimer, engine::kRuntime);
        v("DashCooldown", _dashCooldownTimer, engine::kRuntime);
        v("Speed", _speed, engine::kRuntime);
        v("Weapons", _weapons, engine::kNotRequired);
        // Not marked as run-time state, unlike the fields above, so content may choose the weapon
        // that is selected.
        v("ActiveWeapon", _activeWeapon);
        v("Glyphs", _glyphs, engine::kNotRequired);
        // Buffs and talents are run-time records without a content form: only the hash reads them.
        if constexpr (std::is_same_v<V, engine::Hasher>) HashRecords(v);
    }

private:
    // Buff can reach the private members directly, so check it too when changing one of them.
    friend class Buff;

    void HashRecords(engine::Hasher& h) const;
    void SubscribeListeners();
    void OnDamaged(const CharacterDamagedEvent& e);
    void OnKilled(const CharacterKilledEvent& e);
    void OnSkillUsed(const SkillUsedEvent& e);
    void OnDashStarted(const DashStartedEvent& e);
    void OnDashEnded(const DashEndedEvent& e);
    void OnCriticalHit(const CriticalHitEvent& e);
    void OnStatusApplied(const StatusAppliedEvent& e);
    void OnWeaponReload(const WeaponReloadEvent& e);
    void OnWeaponSelected(const WeaponSelectedEvent& e);
    void OnSecondTick(const SecondTickEvent& e);
    void OnAnimationEvent(const engine::AnimationEvent& e);

    // Switches only the flag, the physics and the death layer. Pools, charges, weapons and events
    // are left to Kill and Revive.
    void SetDead(bool dead);
    void SetMoving(bool moving);
    void AddWeapon(Weapon* weapon);
    void ActivateOnly(int index);
    void RestoreRatios(float health, float shield, float armor);
    void MovementUpdate(float dt);
    void TurnTowards(engine::Vec3 direction);
    void TickBuffs(float dt);
    engine::Vec3 Socket(engine::Vec3 offset, const engine::Ref<engine::SceneObject>& node) const;

    // Writing through this reference skips the clamp, the events and the decay restart that
    // SetCharges provides.
    int& ChargeCount(ChargeType kind);
    // Each kind has its own handle, so gaining one kind does not prolong another.
    engine::RoutineHandle& DecayHandle(ChargeType kind);
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    engine::Routine ShieldRecharge();
    engine::Routine DashCooldownCountdown();
    engine::Routine DashRoutine(engine::Vec3 direction);
    engine::Routine SpawnGrow();
    // Started by each SetCharges call, hence it must not call SetCharges itself.
    engine::Routine ChargeDecay(ChargeType kind);
    engine::Routine LayerSwitch(WeaponAnimationLayer layer);
    engine::Routine DeathLayer(bool dead);

    // Animator parameters, each touched only when the figure's animator has it.
    void AnimatorBool(bool enabled, const char* name, bool value);
    void AnimatorTrigger(bool enabled, const char* name);

    // Configured base values. Rules of play read the Moded functions, which include the stats.
    float _maxHealth = 100;
    float _maxArmor = 0;
    float _maxShield = 50;
    float _maxSpeed = 2;
    // Zero, the default, turns recharging off even for a figure with a shield.
    float _shieldRechargeRate = 0;
    float _shieldRechargeDelay = 1;
    float _dashRange = 10;
    float _dashCooldown = 5;
    float _headSize = 1;
    engine::Vec3 _headSocket{0};
    engine::Vec3 _overheadSocket{0};
    engine::Vec3 _bodySocket{0};
    engine::Vec3 _skillSocket{0};
    engine::Ref<engine::SceneObject> _headSocketTransform;
    engine::Ref<engine::SceneObject> _overheadSocketTransform;
    engine::Ref<engine::SceneObject> _bodySocketTransform;
    engine::Ref<engine::SceneObject> _skillSocketTransform;
    // No figure carries more; the weapon bar shows two.
    static constexpr int kMaxWeaponSlots = 8;
    int _maxWeapons = 1;
    engine::Ref<engine::SceneObject> _weaponSoket;
    float _moveAnimationSpeed = 1;
    // These flags go to AnimatorBool and AnimatorTrigger as the enabled argument, to be set
    // according to the parameters the figure's animator has.
    bool _animatorCombat = false;
    bool _animatorCharge = true;
    bool _animatorMoving = true;
    bool _animatorDash = false;
    bool _animatorDead = true;
    bool _animatorHit = true;

    // The pools start empty, not full. They have to be filled before the figure can be hit, since
    // any positive damage exceeds a health of 0.
    float _health = 0;
    float _armor = 0;
    float _shield = 0;
    int _powerCharges = 0;
    int _frenzyCharges = 0;
    int _enduranceCharges = 0;
    bool _dead = false;
    bool _combat = false;
    bool _moving = false;
    bool _paused = false;
    bool _targeted = false;
    bool _dashing = false;
    bool _loaded = false;
    EventSubscriptions _listeners;
    engine::Vec3 _target{0};
    engine::Vec3 _moveInput{0};
    float _speedFactor = 1;
    engine::Vec3 _pushInput{0};
    engine::Vec3 _externalVelocity{0};
    engine::Vec3 _moveVelocity{0};
    engine::Vec3 _impulse{0};
    engine::Vec3 _moveDirection{0};
    float _combatTimer = 0;
    float _regenTimer = 0;
    float _dashCooldownTimer = 0;
    float _speed = 0;
    // The full radius that SpawnGrow works towards and leaves behind. Zero or less skips the
    // growth.
    float _capsuleRadius = 0;
    // A negative index means there is no death layer, and the fade is skipped.
    int _deathLayer = -1;

    std::vector<TalentWrapper> _talents;
    std::vector<std::shared_ptr<Buff>> _buffs;
    // The order matters beyond selection: reflected damage is dealt with the first weapon,
    // whichever one is active.
    std::vector<engine::Ref<Weapon>> _weapons;
    // An index into _weapons. It is kept through death, so Revive can bring back the same weapon.
    int _activeWeapon = 0;
    std::vector<engine::Ref<Glyph>> _glyphs;
    engine::Ref<Skill> _skill;

    // Engine parts can be missing or destroyed, so call Get and test the result at each use, and
    // again after every wait in a routine.
    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<engine::CapsuleCollider> _collider;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    engine::Ref<engine::Animator> _animator;

    engine::RoutineHandle _shieldRecharge;
    engine::RoutineHandle _dashCooldownRoutine;
    engine::RoutineHandle _dashRoutine;
    engine::RoutineHandle _spawnGrow;
    engine::RoutineHandle _powerDecay;
    engine::RoutineHandle _frenzyDecay;
    engine::RoutineHandle _enduranceDecay;
    engine::RoutineHandle _layerSwitch;
    // Shared by death and revival, so that a revival during the fade takes over from it and the
    // two do not fight over the layer weight.
    engine::RoutineHandle _deathLayerRoutine;
};

}  // namespace game
