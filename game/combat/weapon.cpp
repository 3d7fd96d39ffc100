// The weapon's numbers and the damage of one hit.
#include "game/combat/weapon.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/statuses.h"
#include "game/core/chance_to_count.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/progression/character_talent.h"

namespace game {
namespace {

// Halves go to the even neighbour.
int Nearest(float x) {
    // The value is bounded before the cast, because converting a float that int can't hold is
    // undefined.
    return static_cast<int>(std::nearbyint(BoundedCount(x)));
}

}  // namespace

// Adds up one stat over the weapon's own mods, the owner's talents and the owner's buffs. The
// parts are summed, not compounded: 0.2, 0.1 and 0.05 give 0.35. A weapon without an owner counts
// its own mods only.
float Weapon::StatScale(WeaponStat stat) const {
    float sum = 0;
    for (const WeaponMod& mod : _weaponMods) sum += mod.GetStat(stat);
    if (const game::Character* owner = Character()) {
        for (const TalentWrapper& w : owner->Talents()) {
            const Talent* talent = w.Talent.Get();
            // Compares the exact run-time type, so a class derived from CharacterTalent is skipped
            // as well; this check is what makes the static_cast below valid.
            if (!talent || typeid(*talent) != typeid(CharacterTalent)) continue;
            if (const CharacterTalentTier* tier =
                    static_cast<const CharacterTalent*>(talent)->Tier(w.Tier))
                for (const WeaponMod& mod : tier->WeaponMods) sum += mod.GetStat(stat);
        }
        for (const auto& buff : owner->Buffs()) sum += buff->GetStat(stat);
    }
    return sum;
}

float Weapon::ModedDamage() const {
    const game::Character* owner = Character();
    const float frenzy = owner ? owner->ModedFrenzyChargeDamage() : 1.0f;
    // Frenzy scales the bonus, not the base: 10 damage with a bonus of 0.5 and frenzy 1.2 gives 10
    // + 6 = 16, and without a bonus frenzy changes nothing.
    return std::max(0.0f, _damage + _damage * StatScale(WeaponStat::Damage) * frenzy);
}

int Weapon::ModedMultistrike() const {
    return std::clamp(ChanceToCount(_multistrike + StatScale(WeaponStat::Multistrike)), 1,
                      MAX_MULTISTRIKE);
}

float Weapon::ModedFireRate() const {
    // This is the time between shots, so a bonus shortens it: 0.5 with 0.2 becomes 0.4. It has no
    // floor here; DPS, which divides by it, sets its own.
    return _fireRate * (1 - StatScale(WeaponStat::FireRate));
}

float Weapon::ModedSpread() const {
    return std::max(0.0f, _spread * (1 + StatScale(WeaponStat::Spread)));
}

float Weapon::ModedCritChance() const {
    // A positive override replaces the base and its bonuses, and zero means there is none.
    // Overrides from several sources add up like any other stat.
    const float o = StatScale(WeaponStat::CritChanceOverride);
    return std::max(0.0f, o > 0 ? o : _critChance + StatScale(WeaponStat::CritChance));
}

float Weapon::ModedCritMultiplier() const {
    const float o = StatScale(WeaponStat::CritMultiplierOverride);
    return std::max(0.0f, o > 0 ? o : _critMutiplier + StatScale(WeaponStat::CritMultiplier));
}

int Weapon::ModedMaxAmmo() const {
    const float o = StatScale(WeaponStat::MaxAmmoOverride);
    return std::max(
        1, o > 0 ? Nearest(o) : _maxAmmo + Nearest(_maxAmmo * StatScale(WeaponStat::MaxAmmo)));
}

// The bonus is rounded before it is added: 10 with 0.25 gives 10 + Nearest(2.5) = 12. The floor of
// 1 also keeps the division in ModedMagazineLowAmountDamage from meeting a zero.
int Weapon::ModedMaxMagazine() const {
    const float o = StatScale(WeaponStat::MaxMagazineOverride);
    return std::max(
        1, o > 0 ? Nearest(o)
                 : _maxMagazine + Nearest(_maxMagazine * StatScale(WeaponStat::MaxMagazine)));
}

float Weapon::ModedRealoadTime() const {
    // The floor applies to the base time, before the bonus, so the result can go below it: a base
    // of 0 with a bonus of 0.5 gives 0.05.
    return std::max(_reloadTime, MIN_RELOAD_TIME) * (1 - StatScale(WeaponStat::ReloadTime));
}

float Weapon::ModedStatusChance() const {
    return _statusChance + StatScale(WeaponStat::StatusChance);
}

float Weapon::ModedAOE() const {
    return _aoe * (1 + StatScale(WeaponStat::AOE));
}

int Weapon::ModedPierceThrough() const {
    return ChanceToCount(_pierceThrough + StatScale(WeaponStat::PierceThrough));
}

int Weapon::ModedChain() const {
    return ChanceToCount(_chain + StatScale(WeaponStat::Chain));
}

int Weapon::ModedBounce() const {
    return ChanceToCount(_bounce + StatScale(WeaponStat::Bounce));
}

float Weapon::ModedFireDamage() const {
    // The override stat does two jobs: ModedDamageType uses it to choose the element, and here the
    // same value adds to that element's damage bonus. The electric and corrosive versions work
    // alike.
    return StatScale(WeaponStat::FireDamage) + StatScale(WeaponStat::ElementOverrideFire);
}

float Weapon::ModedElectricDamage() const {
    return StatScale(WeaponStat::ElectricDamage) + StatScale(WeaponStat::ElementOverrideElectric);
}

float Weapon::ModedCorrosiveDamage() const {
    return StatScale(WeaponStat::CorrosiveDamage) + StatScale(WeaponStat::ElementOverrideCorrosive);
}

float Weapon::ModedLowLifeDamage() const {
    const game::Character* owner = Character();
    return owner && owner->HealthPercent() <= game::Character::LOW_LIFE_PERCENT
               ? StatScale(WeaponStat::LowLifeDamage)
               : 0.0f;
}

float Weapon::ModedFullLifeDamage() const {
    const game::Character* owner = Character();
    return owner && owner->HealthPercent() >= game::Character::FULL_LIFE_PERCENT
               ? StatScale(WeaponStat::FullLifeDamage)
               : 0.0f;
}

float Weapon::ModedFirstShotDamage() const {
    return _firstShot ? StatScale(WeaponStat::FirstShotDamage) : 0.0f;
}

float Weapon::ModedShotScaledDamage() const {
    // Grows with each counted shot: 0.05 after 4 shots adds 0.2.
    return StatScale(WeaponStat::ShotScaledDamage) * static_cast<float>(_shotCounter);
}

float Weapon::ModedMagazineLowAmountDamage() const {
    // Whole magazines only: 1 while not full, 0 when full. A maximum shrunk to half the loaded
    // magazine or less would make it negative, which is no bonus.
    const int fullness = _magazine / ModedMaxMagazine();
    return StatScale(WeaponStat::MagazineLowAmountDamage) *
           static_cast<float>(std::max(0, 1 - fullness));
}

game::DamageType Weapon::ModedDamageType() const {
    const float f = StatScale(WeaponStat::ElementOverrideFire);
    const float e = StatScale(WeaponStat::ElementOverrideElectric);
    const float c = StatScale(WeaponStat::ElementOverrideCorrosive);
    // Without a positive override the weapon keeps its own type; otherwise the strictly largest
    // one wins, and only a tie for the top needs a draw.
    if (f <= 0 && e <= 0 && c <= 0) return DamageType;
    if (f > e && f > c) return game::DamageType::Fire;
    if (e > f && e > c) return game::DamageType::Electric;
    if (c > f && c > e) return game::DamageType::Corrosive;
    const float draw = engine::Random::Value();
    if (f == e && e == c) {
        if (draw < 0.33f) return game::DamageType::Fire;
        return draw < 0.66f ? game::DamageType::Electric : game::DamageType::Corrosive;
    }
    // A third override above an equal pair has already won and a triple tie is handled, so
    // equality here means these two share the top. The last return is left with fire and
    // corrosive.
    if (f == e) return draw < 0.5f ? game::DamageType::Fire : game::DamageType::Electric;
    if (e == c) return draw < 0.5f ? game::DamageType::Electric : game::DamageType::Corrosive;
    return draw < 0.5f ? game::DamageType::Fire : game::DamageType::Corrosive;
}

float Weapon::FireRange() const {
    return _fireRange + ModedAOE();
}

float Weapon::DPS() const {
    // The fractional multistrike is used as it stands: 10 damage at 2.5 strikes every 0.5 seconds
    // gives 50. Bounding the interval by one fixed step keeps the division from zero or negative
    // times.
    const float strikes = std::max(1.0f, _multistrike + StatScale(WeaponStat::Multistrike));
    return ModedDamage() * strikes / std::max(ModedFireRate(), engine::Time::FixedDeltaTime());
}

void Weapon::DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                          float extra, float factor) {
    DamageTarget(target, source, point, extra, false, false, factor);
}

void Weapon::DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                          float extra, bool reflected, bool area, float factor) {
    // One draw serves the whole hit: a dispersion of 0.1 scales the damage by 0.9 to 1.1. The
    // factor multiplies the base, whereas extra joins the sum of bonuses in the full form.
    const float r = engine::Random::Range(-_damageDispersion, _damageDispersion);
    const float base = ModedDamage() * (1 + r) * factor;
    DamageTarget(target, source, point, base, extra, reflected, area);
}

void Weapon::DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                          float base, float extra, bool reflected, bool area) {
    // Bonuses share one sum, so 0.2 and 0.3 make 1.5 and not 1.56.
    float m = 1 + ModedMagazineLowAmountDamage() + ModedLowLifeDamage() + ModedFullLifeDamage() +
              ModedShotScaledDamage() + extra;
    // The type is read once and kept, because on a tie a second read could draw another element
    // and split the bonus, the damage and the status between them.
    const game::DamageType type = ModedDamageType();
    switch (type) {
        case game::DamageType::Base:
            m += ModedNonElementalDamage();
            break;
        case game::DamageType::Fire:
            m += ModedElementalDamage() + ModedFireDamage();
            break;
        case game::DamageType::Electric:
            m += ModedElementalDamage() + ModedElectricDamage();
            break;
        case game::DamageType::Corrosive:
            m += ModedElementalDamage() + ModedCorrosiveDamage();
            break;
    }

    const int tier = ChanceToCount(ModedCritChance());
    // The tier multiplies the critical damage again: m of 1.5 with a multiplier of 2 gives 3 at
    // tier 1 and 6 at tier 2. The non-critical bonus is added to m only when the tier is below 1.
    float total;
    if (tier >= 1) {
        total = m * ModedCritMultiplier() * static_cast<float>(tier);
        if (target) GameEvents::Raise(CriticalHitEvent(target, source));
    } else {
        total = m + ModedNonCritDamage();
    }
    // Area hits start from half damage and the bonus adds to that share: 0.5 + 0.25 gives 0.75 of
    // the total.
    if (area) total *= AOE_DAMAGE_SCALE + ModedAOEDamage();
    if (!target) return;

    const float amount = std::max(0.0f, base * total);
    target->DealDamage(source, amount, type, point, tier, reflected);
    // The amount is settled before the Hit mods are triggered, so they can't raise this hit's
    // damage, while both status chances below are read afterwards.
    TriggerMods(WeaponModTrigger::Hit);

    // The status takes the final damage of the hit as its value, critical and area scaling
    // included. A Base hit causes none here.
    if (engine::Random::Value() < ModedStatusChance()) {
        switch (type) {
            case game::DamageType::Fire:
                FireStatus::Create(*target, source, amount);
                break;
            case game::DamageType::Electric:
                ElectricStatus::Create(*target, source, amount);
                break;
            case game::DamageType::Corrosive:
                CorrosiveStatus::Create(*target, source, amount);
                break;
            case game::DamageType::Base:
                break;
        }
    }
    // A separate roll that ignores the hit's type, so a Base hit can still leave an element, and
    // one hit can apply two statuses and set off their combination.
    if (engine::Random::Value() < ModedRandomStatusChance()) {
        switch (engine::Random::Range(0, 3)) {
            case 0:
                CorrosiveStatus::Create(*target, source, amount);
                break;
            case 1:
                ElectricStatus::Create(*target, source, amount);
                break;
            default:
                FireStatus::Create(*target, source, amount);
                break;
        }
    }
}

}  // namespace game
