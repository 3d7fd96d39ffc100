// Damage intake, recovery, charges, death and revival of a character.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {
namespace {

// How much one pool takes of the damage d with the multiplier m; returns what remains.
float Absorb(float d, float m, float& pool, float& absorbed) {
    // The pool is compared with the multiplied damage, but the remainder is returned unmultiplied
    // so that the next pool can apply its own factor. With d 20, m 1.25 and a pool of 10, the pool
    // is worth 10 / 1.25 = 8 of the damage, and 12 goes on.
    if (d * m > pool) {
        absorbed = pool;
        const float remaining = m > 0 ? d - pool / m : d;
        pool = 0;
        return remaining;
    }
    absorbed = d * m;
    pool -= d * m;
    return 0;
}

}  // namespace

// The factor applies to one pool at a time: 20 electric damage counts as 25 against shield, 15
// against armor and 20 against health. Corrosive is strong against armor only and weak against the
// other two.
float Character::DamageMultiplier(DamageType type, PoolType pool) {
    switch (type) {
        case DamageType::Base:
            return 1.0f;
        case DamageType::Fire:
            return pool == PoolType::Base ? 1.25f : 1.0f;
        case DamageType::Electric:
            return pool == PoolType::Armor ? 0.75f : pool == PoolType::Shield ? 1.25f : 1.0f;
        case DamageType::Corrosive:
            return pool == PoolType::Armor ? 1.25f : 0.75f;
    }
    return 1.0f;
}

void Character::DealDamage(Character* attacker, float amount, DamageType type) {
    DealDamage(attacker, amount, type, BodySocket(), 0, false);
}

void Character::DealDamage(Character* attacker, float amount, DamageType type, engine::Vec3 point,
                           int critLevel, bool reflected) {
    // A corpse takes nothing: late strikes, reflections and area loops reach dead targets, and a
    // second lethal pass would report the kill again.
    if (_dead) return;
    // A negative amount would push the pools past their maxima.
    if (!std::isfinite(amount)) return;
    // A hit of zero still runs through the rest, so it restarts the shield recharge and raises the
    // events.
    amount = std::max(amount, 0.0f);

    const float k = 1 - ModedInvincibility();
    // The draw is taken even when the chance is zero. Moving or skipping it would shift the random
    // numbers that later rolls receive.
    if (engine::Random::Value() < ModedDamageAvoidChance()) return;
    float d = amount * k;

    // Reflection comes before this figure's own losses, so it is based on the damage before
    // resistance and is sent even if this hit turns out to be lethal.
    if (!reflected && attacker) {
        const float reflect = ModedDamageReflect();
        Weapon* first = _weapons.empty() ? nullptr : _weapons.front().Get();
        if (reflect > 0 && first)
            first->DamageTarget(attacker, this, attacker->BodySocket(), d * reflect, 0, true,
                                false);
    }
    // The reflection may have ended this character (its attacker's listeners run inside it).
    if (_dead) return;

    float resistance = ModedDamageResistance() + ModedLowLifeDamageResistance() +
                       ModedNoShieldDamageResistance() + ModedEnduranceChargeResistance();
    // Only the upper side is limited: 0.5 + 0.3 + 0.15 is cut from 0.95 to 0.9, whereas a negative
    // sum increases the damage.
    resistance = std::min(resistance, MAX_RESISTANCE);
    d *= 1 - resistance;

    const bool headshot = glm::distance(point, HeadSocket()) <= HeadSize();
    if (headshot) d *= HEADSHOT_MULTIPLIER;

    // Must be read before the pools are drained, since one-shot protection depends on the health
    // the figure had when the hit arrived.
    const float healthPercentBefore = HealthPercent();
    float shieldPart = 0, armorPart = 0, healthPart = 0;
    float remaining = Absorb(d, DamageMultiplier(type, PoolType::Shield), _shield, shieldPart);
    remaining = Absorb(remaining, DamageMultiplier(type, PoolType::Armor), _armor, armorPart);

    const float m = DamageMultiplier(type, PoolType::Base);
    // Damage equal to the remaining health takes this branch too. With 40 left, a factor of 1.25
    // and 60 health, 50 is taken and 10 stays.
    if (remaining * m <= _health) {
        healthPart = remaining * m;
        _health -= healthPart;
    } else {
        // The reported part includes the overkill: at factor 1, a 60 point hit on 50 health
        // reports 60, even if the figure then survives with 1.
        healthPart = _health + (remaining - _health / m);
        const bool protectedHit = OneShotProtection && ModedMaxHealth() >= _maxHealth &&
                                  healthPercentBefore >= FULL_LIFE_PERCENT;
        // Protection is tested first, so a protected hit takes no random draw.
        if (protectedHit || engine::Random::Value() < ModedDeathAvoidChance()) {
            _health = 1;
        } else {
            _health = 0;
            // Raised before Kill, so listeners still find Dead() false while health is already 0.
            // The death event follows from inside Kill.
            GameEvents::Raise(CharacterKilledEvent(this, attacker));
            Kill();
        }
    }

    AnimatorTrigger(_animatorHit, "Hit");
    const float total = shieldPart + armorPart + healthPart;
    // Every hit that was not avoided starts the recharge delay over, even if the shield took none
    // of it.
    Restart(_shieldRecharge, ShieldRecharge());
    // A view: no hit copies the attacker's name for a line that is seldom written.
    engine::LogInfo("[Character] {} took {:.1f} from {}{}", Name, total,
                    attacker ? std::string_view(attacker->Name) : std::string_view("nothing"),
                    headshot ? " (head)" : "");
    // Raised last, also after a lethal hit, so listeners see the pools as the hit left them and
    // may find the figure dead.
    GameEvents::Raise(
        CharacterDamagedEvent(this, attacker, total, type, point, critLevel, headshot));
    GameEvents::Raise(CharacterHitEvent(this, attacker));
}

void Character::Regen(float amount, PoolType pool) {
    // NaN would pass through the arithmetic into a pool; infinities are left to the clamp in the
    // setters.
    if (_dead || std::isnan(amount)) return;
    switch (pool) {
        case PoolType::Base:
            // A negative regeneration never kills.
            SetHealth(std::max(_health + amount, 1.0f));
            break;
        case PoolType::Armor:
            SetArmor(_armor + amount);
            break;
        case PoolType::Shield:
            SetShield(_shield + amount);
            break;
    }
}

void Character::RegenPercent(float fraction, PoolType pool) {
    if (_dead) return;
    switch (pool) {
        case PoolType::Base:
            Regen(fraction * ModedMaxHealth(), pool);
            break;
        case PoolType::Armor:
            Regen(fraction * ModedMaxArmor(), pool);
            break;
        case PoolType::Shield:
            Regen(fraction * ModedMaxShield(), pool);
            break;
    }
}

// Uses the moded maxima, so stat bonuses to a pool are filled as well.
void Character::Restore() {
    if (_dead) return;
    SetHealth(ModedMaxHealth());
    SetArmor(ModedMaxArmor());
    SetShield(ModedMaxShield());
}

// Waits out the delay, then adds a share of the maximum in each fixed step: a rate of 0.2 and a
// step of 0.02 s give 0.4% per step. The delay is read once at the start, the rate and maximum
// anew in each step.
engine::Routine Character::ShieldRecharge() {
    co_await engine::WaitFixedSeconds{ModedShieldRechargeDelay()};
    // A figure without a base rate never recharges, whatever its stats add to the rate.
    if (_shieldRechargeRate == 0) co_return;
    while (true) {
        co_await engine::NextFixedStep{};
        const float max = ModedMaxShield();
        if (_shield >= max) break;
        RegenPercent(ModedShieldRechargeRate() * engine::Time::FixedDeltaTime(), PoolType::Shield);
        if (!_dead && _shield >= max) break;
    }
    // Puts the shield exactly on the maximum, which also lowers it if the maximum has dropped
    // below it meanwhile.
    if (!_dead) _shield = ModedMaxShield();
}

// --- Charges.

int& Character::ChargeCount(ChargeType kind) {
    // Endurance leaves the switch, so the final return also covers a value outside the enum and a
    // reference is returned in every case.
    switch (kind) {
        case ChargeType::Power:
            return _powerCharges;
        case ChargeType::Frenzy:
            return _frenzyCharges;
        case ChargeType::Endurance:
            break;
    }
    return _enduranceCharges;
}

engine::RoutineHandle& Character::DecayHandle(ChargeType kind) {
    switch (kind) {
        case ChargeType::Power:
            return _powerDecay;
        case ChargeType::Frenzy:
            return _frenzyDecay;
        case ChargeType::Endurance:
            break;
    }
    return _enduranceDecay;
}

int Character::Charges(ChargeType kind) const {
    // The cast only reuses the lookup; the value is read and nothing is changed.
    return const_cast<Character*>(this)->ChargeCount(kind);
}

// With a maximum of 3 and 2 held, a request for 5 stores 3 and reports a gain of 1. The dead are
// forced to 0, so nothing can hand them charges.
void Character::SetCharges(ChargeType kind, int count) {
    if (_dead) count = 0;
    // The inner max keeps the upper bound from falling below 0, for which std::clamp is undefined.
    count = std::clamp(count, 0, std::max(0, ModedMaxCharges(kind)));
    int& current = ChargeCount(kind);
    const int diff = count - current;
    // Stored before the events are raised, so that listeners read the new count.
    current = count;
    if (diff > 0) GameEvents::Raise(ChargesGainedEvent(this, kind, diff));
    if (diff < 0) GameEvents::Raise(ChargesLostEvent(this, kind, -diff));
    // Outside the difference checks on purpose of refresh: setting a full count again still renews
    // its duration.
    Restart(DecayHandle(kind), ChargeDecay(kind));
}

void Character::AddCharges(ChargeType kind, int count) {
    // Wide enough for any count a caller passes.
    const long long sum = static_cast<long long>(Charges(kind)) + count;
    SetCharges(kind, static_cast<int>(std::clamp<long long>(sum, 0, ModedMaxCharges(kind))));
}

int Character::RemoveCharges(ChargeType kind, int count) {
    // A negative count becomes 0 here, so this call cannot add charges.
    const int removed = std::clamp(count, 0, Charges(kind));
    SetCharges(kind, Charges(kind) - removed);
    return removed;
}

void Character::GainChargesByChance(ChargeType kind, float chance) {
    if (!std::isfinite(chance)) return;
    const float whole = std::trunc(chance);
    // The cap keeps the cast within the range of int; SetCharges then brings the count down to the
    // real maximum.
    if (whole >= 1) AddCharges(kind, static_cast<int>(std::min(whole, 1e6f)));
    if (engine::Random::Value() < chance - whole) AddCharges(kind, 1);
}

// After the full duration one charge goes each second: three charges lasting 5 s are lost at 5, 6
// and 7 s. The count is lowered directly because SetCharges would restart this very routine.
engine::Routine Character::ChargeDecay(ChargeType kind) {
    co_await engine::WaitFixedSeconds{ModedChargesDuration()};
    while (ChargeCount(kind) > 0) {
        --ChargeCount(kind);
        GameEvents::Raise(ChargesLostEvent(this, kind, 1));
        co_await engine::WaitFixedSeconds{1};
    }
}

// --- Death, revival, warp.

void Character::Kill() {
    if (_dead) return;
    // Set before anything else, so that damage, healing or another Kill arriving from a listener
    // during the steps below returns at once.
    SetDead(true);
    _health = 0;
    _armor = 0;
    _shield = 0;
    // Going through SetCharges reports the losses, which lets the charge views disappear.
    SetCharges(ChargeType::Power, 0);
    SetCharges(ChargeType::Frenzy, 0);
    SetCharges(ChargeType::Endurance, 0);
    _target = engine::Vec3(0);
    // Weapons are switched off but stay in the list, ready for Revive.
    for (const auto& ref : _weapons)
        if (Weapon* weapon = ref.Get()) weapon->SetActive(false);
    if (!CanBeRessurected)
        engine::World::Current().Destroy(&engine::Component::Owner(), DESTROY_DELAY);
    TriggerGlyphs(GlyphTrigger::Death);
    engine::LogInfo("[Character] {} died", Name);
    GameEvents::Raise(CharacterDiedEvent(this));
}

void Character::SetDead(bool dead) {
    _dead = dead;
    // A dead body is kinematic, so forces no longer move it, and its capsule is disabled until
    // revival.
    if (engine::Rigidbody* body = _body.Get()) body->SetKinematic(dead);
    if (engine::CapsuleCollider* capsule = _collider.Get()) capsule->SetEnabled(!dead);
    Restart(_deathLayerRoutine, DeathLayer(dead));
}

void Character::Revive() {
    if (!_dead) return;
    // Has to precede Restore, which returns early for the dead.
    SetDead(false);
    Restore();
    if (!_weapons.empty()) ActivateOnly(_activeWeapon);
    engine::LogInfo("[Character] {} revived", Name);
    GameEvents::Raise(CharacterRevivedEvent(this));
}

void Character::Warp(engine::Vec3 position, engine::Quat rotation) {
    Restart(_spawnGrow, SpawnGrow());
    engine::Component::Owner().SetPositionAndRotation(position, rotation);
    engine::Component::Owner().SnapPose();
    // Clears the speed so the body does not carry its old motion into the new place.
    if (engine::Rigidbody* body = _body.Get()) body->SetVelocity(engine::Vec3(0));
    GameEvents::Raise(CharacterWarpedEvent(this, position, rotation));
}

engine::Routine Character::SpawnGrow() {
    engine::CapsuleCollider* capsule = _collider.Get();
    if (!capsule || _capsuleRadius <= 0) co_return;
    for (float remaining = SPAWN_GROW_DURATION; remaining > 0;
         remaining -= engine::Time::FixedDeltaTime()) {
        // Runs from 0 to 1 over the 0.25 s: with 0.125 s remaining it is 0.5, and a full radius of
        // 0.5 gives 0.1 + 0.4 * 0.5 = 0.3.
        const float grown = std::clamp(1 - 4 * remaining, 0.0f, 1.0f);
        capsule->SetRadius(SPAWN_RADIUS + (_capsuleRadius - SPAWN_RADIUS) * grown);
        co_await engine::NextFixedStep{};
        // The collider may be gone after the wait, so the pointer is fetched again.
        if (!(capsule = _collider.Get())) co_return;
    }
    // The loop ends before its factor reaches 1, so the full radius is set here.
    capsule->SetRadius(_capsuleRadius);
}

engine::Routine Character::DeathLayer(bool dead) {
    AnimatorBool(_animatorDead, "Dead", dead);
    engine::Animator* animator = _animator.Get();
    if (!animator || _deathLayer < 0) co_return;
    // Starts from the present weight, so a reversal during a fade does not jump. From 0.4 towards
    // 1, half the time gives 0.7.
    const float from = animator->GetLayerWeight(_deathLayer);
    const float to = dead ? 1.0f : 0.0f;
    // Counts frame time and waits for frames, not fixed steps, because the fade is presentation
    // only.
    for (float t = 0; t < DEATH_LAYER_BLEND; t += engine::Time::DeltaTime()) {
        animator->SetLayerWeight(_deathLayer, from + (to - from) * (t / DEATH_LAYER_BLEND));
        co_await engine::NextFrame{};
        if (!(animator = _animator.Get())) co_return;
    }
    animator->SetLayerWeight(_deathLayer, to);
}

}  // namespace game
