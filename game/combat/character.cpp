/*
 * Keeps a fighter's pools, stats and equipment and advances them in the fixed step. Stats are not
 * cached: StatScale sums the talents and buffs on each request, and the Moded getters turn the sum
 * into a usable value. Load has to come first, as it finds the components, fills the pools, equips
 * the weapons and glyphs and subscribes the listeners. From then on events arrive at the handlers,
 * which turn them into glyph triggers, charges and recovery, while FixedUpdate runs movement,
 * buffs, the combat and regeneration timers and aiming. The pool setters clamp to the current
 * maxima, so whoever changes a maximum must save and restore the ratios.
 */
#include "game/combat/character.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character_hitbox.h"
#include "game/combat/skill.h"
#include "game/combat/statuses.h"
#include "game/combat/weapon.h"
#include "game/core/chance_to_count.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/core_events.h"
#include "game/core/game_events.h"
#include "game/progression/character_talent.h"
#include "game/progression/glyph.h"

namespace game {
namespace {

float Percent(float value, float max) {
    // An empty pool type counts as 0 percent instead of dividing by zero, so a character without
    // any shield also passes the ShieldPercent() == 0 test below.
    return max > 0 ? value / max : 0.0f;
}

}  // namespace

Character::Character() {
    // This reserves capacity only; the lists may grow past these numbers.
    _talents.reserve(10);
    _buffs.reserve(20);
    _weapons.reserve(2);
    _glyphs.reserve(20);
}

Character::~Character() = default;

// --- Stats.

float Character::StatScale(CharacterStat stat) const {
    // Shares add up rather than multiply: 0.1 and 0.2 give 0.3, which a getter of the form 1 + sum
    // turns into a factor of 1.3. Talents of another class fail the cast and add nothing. A buff
    // flagged for removal still counts until it has left the list.
    float sum = 0;
    for (const TalentWrapper& w : _talents)
        if (auto* talent = dynamic_cast<const CharacterTalent*>(w.Talent.Get()))
            sum += talent->GetStat(w.Tier, stat);
    for (const auto& buff : _buffs) sum += buff->GetStat(stat);
    return sum;
}

float Character::ModedMaxHealth() const {
    // With 100 base health, a MaxHealth sum of 0.2, 50 base shield and ShieldToHealth 0.5, this
    // gives 120 + 25 = 145. The converted shield is not subtracted in ModedMaxShield.
    float h = _maxHealth * (1 + StatScale(CharacterStat::MaxHealth));
    if (float s = StatScale(CharacterStat::ShieldToHealth); s != 0)
        h += s * _maxShield * (1 + StatScale(CharacterStat::MaxShield));
    // A positive override replaces everything computed so far, the conversion included. The floor
    // of 1 afterwards keeps HealthPercent from dividing by zero.
    if (float o = StatScale(CharacterStat::HealthOverride); o > 0) h = o;
    return std::max(h, 1.0f);
}

float Character::ModedMaxShield() const {
    float s = _maxShield * (1 + StatScale(CharacterStat::MaxShield));
    if (float h = StatScale(CharacterStat::HealthToShield); h != 0)
        s += h * _maxHealth * (1 + StatScale(CharacterStat::MaxHealth));
    if (float o = StatScale(CharacterStat::ShieldOverride); o > 0) s = o;
    // Unlike health, the shield may have a maximum of 0.
    return std::max(s, 0.0f);
}

float Character::ModedMaxArmor() const {
    return _maxArmor * (1 + StatScale(CharacterStat::MaxArmor));
}
float Character::ModedMaxSpeed() const {
    return std::max(0.0f, _maxSpeed * (1 + StatScale(CharacterStat::MaxSpeed)));
}
float Character::ModedDamageResistance() const {
    return StatScale(CharacterStat::DamageResistance);
}
float Character::ModedLowLifeDamageResistance() const {
    // The bound is inclusive, and the percentage is taken of the modded maximum, so a buff that
    // changes maximum health can matter here too.
    return HealthPercent() <= LOW_LIFE_PERCENT ? StatScale(CharacterStat::LowLifeDamageResistance)
                                               : 0.0f;
}
float Character::ModedNoShieldDamageResistance() const {
    return ShieldPercent() == 0 ? StatScale(CharacterStat::NoShieldDamageResistance) : 0.0f;
}
float Character::ModedDamageAvoidChance() const {
    // Capped from above only; a negative sum passes through.
    return std::min(StatScale(CharacterStat::DamageAvoidChance), MAX_AVOID_CHANCE);
}
float Character::ModedDeathAvoidChance() const {
    return std::clamp(StatScale(CharacterStat::DeathAvoidChance), 0.0f, 1.0f);
}
float Character::ModedInvincibility() const {
    // A NaN sum (infinite mods cancelling) counts as none, as a negative one does.
    const float s = StatScale(CharacterStat::Invincibility);
    return s > 0 ? std::min(s, 1.0f) : 0.0f;
}
float Character::ModedHealthRegenPercent() const {
    return StatScale(CharacterStat::HealthRegenPercent);
}
float Character::ModedShieldRegenPercent() const {
    return StatScale(CharacterStat::ShieldRegenPercent);
}
float Character::ModedArmorRegenPercent() const {
    return StatScale(CharacterStat::ArmorRegenPercent);
}
float Character::ModedHealthRecoverOnKill() const {
    return StatScale(CharacterStat::HealthRecoverOnKill);
}
float Character::ModedShieldRecoverOnKill() const {
    return StatScale(CharacterStat::ShieldRecoverOnKill);
}
float Character::ModedArmorRecoverOnKill() const {
    return StatScale(CharacterStat::ArmorRecoverOnKill);
}
float Character::ModedDamageReflect() const {
    return StatScale(CharacterStat::DamageReflect);
}
float Character::ModedShieldRechargeRate() const {
    return _shieldRechargeRate * (1 + StatScale(CharacterStat::ShieldRechargeRate));
}
float Character::ModedShieldRechargeDelay() const {
    // The stat is subtracted, so a positive value shortens the delay: 0.25 turns 4 seconds into 3,
    // and 1 or more leaves none.
    return std::max(0.0f,
                    _shieldRechargeDelay * (1 - StatScale(CharacterStat::ShieldRechargeDelay)));
}
float Character::ModedDashCooldown() const {
    return _dashCooldown * (1 - StatScale(CharacterStat::DashCooldown));
}
float Character::ModedChargesDuration() const {
    // The stat adds a share of the base duration, so 0.5 lengthens it by half; however negative
    // the sum, one second remains.
    return std::max(
        1.0f, CHARGES_DURATION + CHARGES_DURATION * StatScale(CharacterStat::ChargesDuration));
}
int Character::ModedMaxPowerCharges() const {
    // Here the stat is a number of charges added to the base, not a factor like the pool stats.
    return BASE_MAX_CHARGES +
           static_cast<int>(BoundedCount(StatScale(CharacterStat::MaxPowerCharges)));
}
int Character::ModedMaxFrenzyCharges() const {
    return BASE_MAX_CHARGES +
           static_cast<int>(BoundedCount(StatScale(CharacterStat::MaxFrenzyCharges)));
}
int Character::ModedMaxEnduranceCharges() const {
    return BASE_MAX_CHARGES +
           static_cast<int>(BoundedCount(StatScale(CharacterStat::MaxEnduranceCharges)));
}
int Character::ModedMaxCharges(ChargeType kind) const {
    switch (kind) {
        case ChargeType::Power:
            return ModedMaxPowerCharges();
        case ChargeType::Frenzy:
            return ModedMaxFrenzyCharges();
        case ChargeType::Endurance:
            return ModedMaxEnduranceCharges();
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new charge type is not handled above.
    return BASE_MAX_CHARGES;
}
float Character::ModedPowerChargeChance() const {
    return StatScale(CharacterStat::PowerChargeChance);
}
float Character::ModedFrenzyChargeChance() const {
    return StatScale(CharacterStat::FrenzyChargeChance);
}
float Character::ModedEnduranceChargeChance() const {
    return StatScale(CharacterStat::EnduranceChargeChance);
}
float Character::ModedPowerChargePower() const {
    // Zero charges give the neutral factor 1, and each further charge adds the same amount.
    return 1 + POWER_CHARGE_POWER * _powerCharges;
}
float Character::ModedFrenzyChargeDamage() const {
    return 1 + FRENZY_CHARGE_DAMAGE * _frenzyCharges;
}
float Character::ModedEnduranceChargeResistance() const {
    // No 1 is added here, unlike in the two getters above: this is a resistance share, and zero
    // charges give 0.
    return ENDURANCE_CHARGE_RESISTANCE * _enduranceCharges;
}
float Character::HealthPercent() const {
    return Percent(_health, ModedMaxHealth());
}
float Character::ShieldPercent() const {
    return Percent(_shield, ModedMaxShield());
}
float Character::ArmorPercent() const {
    return Percent(_armor, ModedMaxArmor());
}
float Character::MaxEffectiveHealthPool() const {
    return ModedMaxHealth() + ModedMaxArmor() + ModedMaxShield();
}
float Character::FireRange() const {
    Weapon* weapon = ActiveWeapon();
    // Without an active weapon a range of 2 is assumed.
    return weapon ? weapon->FireRange() : 2.0f;
}
bool Character::Reloads() const {
    Weapon* weapon = ActiveWeapon();
    return weapon && weapon->Reloads();
}
float Character::HeadSize() const {
    return _headSize * engine::Component::Owner().LossyScale().z;
}

// --- Pools.

void Character::SetHealth(float value) {
    // std::clamp lets NaN through, because its comparisons all fail, and the pool would then stay
    // NaN. Such a value is dropped and the old one kept; infinities are clamped as usual.
    if (std::isnan(value)) return;
    _health = std::clamp(value, 0.0f, ModedMaxHealth());
}
void Character::SetArmor(float value) {
    if (std::isnan(value)) return;
    // The armor maximum has no floor of its own and goes negative when its mods sum to less than
    // -1. std::clamp is undefined if the upper bound lies below the lower, hence the inner max.
    _armor = std::clamp(value, 0.0f, std::max(0.0f, ModedMaxArmor()));
}
void Character::SetShield(float value) {
    if (std::isnan(value)) return;
    _shield = std::clamp(value, 0.0f, ModedMaxShield());
}

void Character::RestoreRatios(float health, float shield, float armor) {
    // The ratios must have been read before the maxima changed; read now, they would already be
    // relative to the new ones and nothing would be preserved.
    SetHealth(health * ModedMaxHealth());
    SetShield(shield * ModedMaxShield());
    SetArmor(armor * ModedMaxArmor());
}

// --- Sockets.

engine::Vec3 Character::Socket(engine::Vec3 offset,
                               const engine::Ref<engine::SceneObject>& node) const {
    const engine::SceneObject& self = engine::Component::Owner();
    // With a node, its position is the base, but the offset is transformed by the character, not
    // by the node, so a turning bone does not swing the socket around. Without a node the offset
    // is a point in the character's own space.
    if (engine::SceneObject* n = node.Get()) return n->Position() + self.TransformVector(offset);
    return self.TransformPoint(offset);
}
engine::Vec3 Character::HeadSocket() const {
    return Socket(_headSocket, _headSocketTransform);
}
engine::Vec3 Character::BodySocket() const {
    return Socket(_bodySocket, _bodySocketTransform);
}
engine::Vec3 Character::OverheadSocket() const {
    return Socket(_overheadSocket, _overheadSocketTransform);
}
engine::Vec3 Character::SkillSocket() const {
    return Socket(_skillSocket, _skillSocketTransform);
}

// --- Life cycle.

void Character::Load() {
    // A second run would refill the pools, list the colliders twice and subscribe the handlers
    // again, so Load does its work once.
    if (_loaded) return;
    _loaded = true;
    engine::SceneObject& self = engine::Component::Owner();
    _body = GetComponent<engine::Rigidbody>();
    _collider = GetComponent<engine::CapsuleCollider>();
    _animator = self.GetComponentInChildren<engine::Animator>(true);
    _skill = self.GetComponentInChildren<Skill>(true);
    if (engine::CapsuleCollider* capsule = _collider.Get()) {
        _capsuleRadius = capsule->Radius();
        _colliders.emplace_back(capsule);
    }
    std::vector<CharacterHitbox*> hitboxes;
    self.GetComponentsInChildren(hitboxes, true);
    for (CharacterHitbox* hitbox : hitboxes) {
        // Refreshed before its pairing is read. Only hitboxes paired with this very character
        // contribute colliders, so one below it that is paired with another is left out.
        hitbox->Refresh();
        if (hitbox->Paired() && hitbox->Character() == this)
            _colliders.emplace_back(hitbox->GetCollider());
    }
    // Pools start full, measured against the talents and buffs present at this moment. Armor gets
    // the same floor as in SetArmor.
    _health = ModedMaxHealth();
    _armor = std::max(0.0f, ModedMaxArmor());
    _shield = ModedMaxShield();
    _speed = ModedMaxSpeed();

    // What a copy brought along is found again among the children, and equipped anew.
    _weapons.clear();
    _glyphs.clear();
    _activeWeapon = 0;
    std::vector<Weapon*> weapons;
    self.GetComponentsInChildren(weapons, true);
    for (Weapon* weapon : weapons) AddWeapon(weapon);
    std::vector<Glyph*> glyphs;
    self.GetComponentsInChildren(glyphs, true);
    for (Glyph* glyph : glyphs) Equip(glyph);

    // Comes after equipping, so events raised on the way there do not reach this character's own
    // handlers.
    SubscribeListeners();
    if (engine::Animator* animator = _animator.Get())
        animator->AddListener(this,
                              [this](const engine::AnimationEvent& e) { OnAnimationEvent(e); });
}

void Character::Awake() {
    Load();
}

void Character::Start() {
    if (engine::Animator* animator = _animator.Get()) {
        _deathLayer = animator->GetLayerIndex("Death");
        // A negative index means that the animator has no such layer. The weight of 0 keeps the
        // layer from showing on a living character.
        if (_deathLayer >= 0) animator->SetLayerWeight(_deathLayer, 0);
    }
    Restart(_spawnGrow, SpawnGrow());
    // Raised in Start rather than in Awake, so listeners meet a character whose pools and
    // equipment Load has already set up.
    GameEvents::Raise(CharacterSpawnedEvent(this));
}

void Character::OnDestroy() {
    _listeners.Release();
    // The animator's callback captures this, so it must not outlast the character.
    if (engine::Animator* animator = _animator.Get()) animator->RemoveListener(this);
}

void Character::SubscribeListeners() {
    // The event type follows from each handler's parameter. A new handler has no effect until it
    // is added here.
    _listeners.Add(this, &Character::OnDamaged);
    _listeners.Add(this, &Character::OnSkillUsed);
    _listeners.Add(this, &Character::OnKilled);
    _listeners.Add(this, &Character::OnDashEnded);
    _listeners.Add(this, &Character::OnDashStarted);
    _listeners.Add(this, &Character::OnCriticalHit);
    _listeners.Add(this, &Character::OnStatusApplied);
    _listeners.Add(this, &Character::OnWeaponReload);
    _listeners.Add(this, &Character::OnWeaponSelected);
    _listeners.Add(this, &Character::OnSecondTick);
}

void Character::HashRecords(engine::Hasher& h) const {
    // The sizes go in ahead of the elements, so that the end of one list and the start of the next
    // cannot be confused. Order counts as well: the same buffs in another order are fed in
    // differently.
    h.Value(static_cast<uint64_t>(_buffs.size()));
    for (const auto& buff : _buffs) buff->Hash(h);
    h.Value(static_cast<uint64_t>(_talents.size()));
    for (const TalentWrapper& w : _talents) {
        h.Text(w.Talent ? w.Talent->Name.Key : std::string());
        h.Field(w.Tier);
        h.Field(w.Applied);
    }
}

// --- Listeners: each filtered to this character.

void Character::OnDamaged(const CharacterDamagedEvent& e) {
    // Two separate tests, not an else: a character that damages itself triggers both kinds of
    // glyph.
    if (e.Source == this) TriggerGlyphs(GlyphTrigger::DealsDamage);
    if (e.Target == this) {
        TriggerGlyphs(GlyphTrigger::TakesDamage);
        GainChargesByChance(ChargeType::Endurance, ModedEnduranceChargeChance());
    }
}

void Character::OnSkillUsed(const SkillUsedEvent& e) {
    if (e.Character == this) TriggerGlyphs(GlyphTrigger::UseSkill);
}

void Character::OnKilled(const CharacterKilledEvent& e) {
    if (e.Killer != this) return;
    // Glyphs fire before the recovery stats are read, so a buff that a glyph applies right here
    // already counts for this kill.
    TriggerGlyphs(GlyphTrigger::Kill);
    RegenPercent(ModedHealthRecoverOnKill(), PoolType::Base);
    RegenPercent(ModedShieldRecoverOnKill(), PoolType::Shield);
    RegenPercent(ModedArmorRecoverOnKill(), PoolType::Armor);
}

void Character::OnDashEnded(const DashEndedEvent& e) {
    if (e.Character == this) TriggerGlyphs(GlyphTrigger::DashEnd);
}

void Character::OnDashStarted(const DashStartedEvent& e) {
    if (e.Character == this) TriggerGlyphs(GlyphTrigger::DashStart);
}

void Character::OnCriticalHit(const CriticalHitEvent& e) {
    if (e.Source != this) return;
    TriggerGlyphs(GlyphTrigger::Crit);
    GainChargesByChance(ChargeType::Frenzy, ModedFrenzyChargeChance());
}

void Character::OnStatusApplied(const StatusAppliedEvent& e) {
    if (e.Source != this) return;
    TriggerGlyphs(GlyphTrigger::Status);
    // Each charge type has its own occasion in these handlers: damage taken for Endurance,
    // critical hits dealt for Frenzy and statuses applied for Power.
    GainChargesByChance(ChargeType::Power, ModedPowerChargeChance());
}

void Character::OnWeaponReload(const WeaponReloadEvent& e) {
    if (e.Character == this) TriggerGlyphs(GlyphTrigger::Reload);
}

void Character::OnWeaponSelected(const WeaponSelectedEvent& e) {
    if (e.Character == this) TriggerGlyphs(GlyphTrigger::WeaponSwap);
}

void Character::OnSecondTick(const SecondTickEvent&) {
    // The event concerns no particular character, so there is nothing to filter.
    TriggerGlyphs(GlyphTrigger::Tick);
}

void Character::OnAnimationEvent(const engine::AnimationEvent& e) {
    // Passes the animator's event on with the character attached, so that listeners need not know
    // the animator.
    GameEvents::Raise(
        CharacterAnimationEvent(this, e.IntParameter, e.FloatParameter, e.StringParameter));
}

// --- The fixed step.

void Character::FixedUpdate() {
    if (_dead) return;
    const float dt = engine::Time::FixedDeltaTime();
    MovementUpdate(dt);
    TickBuffs(dt);
    if (_dead) return;  // a status may have ended it

    if (_combat) {
        if (_combatTimer > 0) _combatTimer -= dt;
        // Tested again after the subtraction instead of in an else, so combat ends in the very
        // step in which the timer runs out. All carried weapons then reload, not just the active
        // one.
        if (_combatTimer <= 0) {
            _combatTimer = 0;
            SetCombat(false);
            for (const auto& ref : _weapons)
                if (Weapon* weapon = ref.Get()) weapon->Reload();
        }
    }

    if (_regenTimer > 0) {
        _regenTimer -= dt;
    } else {
        // The percentage is paid in one lump, after which the timer waits a second again. The test
        // is for non-zero, so a negative sum is passed on as well.
        if (float h = ModedHealthRegenPercent(); h != 0) RegenPercent(h, PoolType::Base);
        if (float a = ModedArmorRegenPercent(); a != 0) RegenPercent(a, PoolType::Armor);
        if (float s = ModedShieldRegenPercent(); s != 0) RegenPercent(s, PoolType::Shield);
        _regenTimer = 1;
    }

    // Aiming is firing.
    const bool aiming = glm::dot(_target, _target) >= UNAIMED;
    if (aiming) TurnTowards(_target);
    AnimatorBool(_animatorCharge, "Charge", aiming);
    // SetFire is also called with false, so weapons are told to stop once the aim drops below the
    // threshold.
    for (const auto& ref : _weapons)
        if (Weapon* weapon = ref.Get()) weapon->SetFire(aiming);
}

void Character::TickBuffs(float dt) {
    // A tick may apply buffs to this character: those are not ticked before the next step.
    const size_t count = _buffs.size();
    // An index is used because a buff added during a tick may reallocate the vector and invalidate
    // iterators. The second condition covers a list that has become shorter meanwhile.
    for (size_t i = 0; i < count && i < _buffs.size(); ++i) {
        // The copied pointer keeps the buff alive through its own tick, even if the list lets go
        // of it.
        std::shared_ptr<Buff> buff = _buffs[i];
        buff->Tick(dt);
    }
    // Runs after the loop, so no element shifts while ticking, and a buff flagged in this step is
    // gone by the end of it.
    Buff::RemoveExpired(_buffs, *this);
}

void Character::SetCombat(bool combat) {
    // Events are raised on a change only, and before _combat is written, so a handler still finds
    // the old state.
    if (_combat && !combat) GameEvents::Raise(CombatEndedEvent(this));
    if (!_combat && combat) GameEvents::Raise(CombatStartedEvent(this));
    _combat = combat;
    AnimatorBool(_animatorCombat, "Combat", combat);
    // Restarted on every call with true, not just the first, so combat lasts as long as calls keep
    // coming.
    if (combat) _combatTimer = COMBAT_DURATION;
}

void Character::SetTarget(engine::Vec3 direction) {
    // One bad component discards the whole direction, which keeps NaN and infinity out of the
    // turning code and the length test.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z))
        direction = engine::Vec3(0);
    _target = direction;
    // Compares the squared length, so UNAIMED is a squared threshold too; FixedUpdate uses the
    // same test to decide on firing.
    if (glm::dot(direction, direction) >= UNAIMED) SetCombat(true);
}

// --- Targets.

bool Character::IsValidTarget(const Character* other) const {
    // The null test comes first because the rest dereferences the pointer.
    return other && other != this && !other->_dead && !other->_paused && !other->IsDestroying();
}

bool Character::IsValidEnemyTarget(const Character* other) const {
    if (!IsValidTarget(other)) return false;
    // Discord on either side overrides ownership: if one of two characters with the same owner has
    // it, each is a valid enemy of the other.
    return Buff::HasBuff<DiscordStatus>(*this) || Buff::HasBuff<DiscordStatus>(*other) ||
           CharacterOwner != other->CharacterOwner;
}

bool Character::IsValidAllyTarget(const Character* other) const {
    if (!IsValidTarget(other)) return false;
    // The exact opposite of the enemy condition, so a valid target is either an enemy or an ally
    // and never both. A change to one has to be mirrored in the other.
    return !Buff::HasBuff<DiscordStatus>(*this) && !Buff::HasBuff<DiscordStatus>(*other) &&
           CharacterOwner == other->CharacterOwner;
}

Character* Character::FromCollider(const engine::Collider* collider) {
    if (!collider) return nullptr;
    const engine::SceneObject& object = collider->Owner();
    // A paired hitbox names its character directly and takes precedence over the hierarchy; an
    // unpaired one falls through to the search among the parents.
    if (auto* hitbox = object.GetComponent<CharacterHitbox>(); hitbox && hitbox->Paired())
        return hitbox->Character();
    return object.GetComponentInParent<Character>();
}

// --- Animator parameters.

void Character::AnimatorBool(bool enabled, const char* name, bool value) {
    if (!enabled) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void Character::AnimatorTrigger(bool enabled, const char* name) {
    if (!enabled) return;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

void Character::Restart(engine::RoutineHandle& handle, engine::Routine routine) {
    // The old routine is stopped first, so two of them never run under one handle. If routines
    // cannot run, the new one is dropped and the handle is left empty.
    StopRoutine(handle);
    handle = CanRunRoutines() ? StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

}  // namespace game
