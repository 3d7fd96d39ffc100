/*
 * Numbers the kinds, stats and triggers of combat and gives them text through constexpr EnumNames
 * overloads; PoolType alone has none. An enum, its name table and, for CharacterStat,
 * kCharacterStatCount are separate lists, so a new value means changing them together. Numbers
 * have meaning only within their own enum: Crit is 7 in GlyphTrigger but 2 in WeaponModTrigger, so
 * a raw integer cannot be carried from one to the other.
 */
#pragma once

#include "engine/reflect/enum_names.h"

namespace game {

// Enumerations of the combat subsystem. Values are stored in content and save files: never
// renumber them.

// Two characters are allies when their owners are equal.
enum class CharacterOwner { Player = 0, Enemy = 1 };
// The parameter has no name because only its type matters: it picks the overload, and its value is
// not read. The outer braces are the std::array, the next its inner array, the innermost one value
// with its name.
constexpr std::array<engine::EnumName<CharacterOwner>, 2> EnumNames(CharacterOwner) {
    return {{{CharacterOwner::Player, "Player"}, {CharacterOwner::Enemy, "Enemy"}}};
}

// A zero-initialised CharacterType reads as Common.
enum class CharacterType { Common = 0, Unique = 1, Summon = 2 };
constexpr std::array<engine::EnumName<CharacterType>, 3> EnumNames(CharacterType) {
    return {{{CharacterType::Common, "Common"},
             {CharacterType::Unique, "Unique"},
             {CharacterType::Summon, "Summon"}}};
}

// Which pool a damage multiplier or a regeneration is for; Base is health.
enum class PoolType { Base = 0, Armor = 1, Shield = 2 };

// The animator layer a weapon needs.
enum class WeaponAnimationLayer { Rifle = 0, Sword = 1, Double = 2 };
constexpr std::array<engine::EnumName<WeaponAnimationLayer>, 3> EnumNames(WeaponAnimationLayer) {
    return {{{WeaponAnimationLayer::Rifle, "Rifle"},
             {WeaponAnimationLayer::Sword, "Sword"},
             {WeaponAnimationLayer::Double, "Double"}}};
}

// The moments at which equipped glyphs fire.
enum class GlyphTrigger {
    // The value of a zero-initialised GlyphTrigger, which keeps an unset field apart from a real
    // moment.
    None = 0,
    // MovementUpdate raises either Move or Stand on every update, not just when the state changes.
    Move = 1,
    Stand = 2,
    // A different value from Swap, 10, so a glyph set to one does not match the other.
    WeaponSwap = 3,
    UseSkill = 4,
    DealsDamage = 5,
    TakesDamage = 6,
    Crit = 7,
    Status = 8,
    Reload = 9,
    Swap = 10,
    Kill = 11,
    // The numbers do not follow the course of a dash: its end is 12, its start 15. Compare
    // triggers for equality, not by range.
    DashEnd = 12,
    Tick = 13,
    Death = 14,
    // A further moment would take 16, and the table below would then need 17 entries.
    DashStart = 15
};
constexpr std::array<engine::EnumName<GlyphTrigger>, 16> EnumNames(GlyphTrigger) {
    return {{{GlyphTrigger::None, "None"},
             {GlyphTrigger::Move, "Move"},
             {GlyphTrigger::Stand, "Stand"},
             {GlyphTrigger::WeaponSwap, "WeaponSwap"},
             {GlyphTrigger::UseSkill, "UseSkill"},
             {GlyphTrigger::DealsDamage, "DealsDamage"},
             {GlyphTrigger::TakesDamage, "TakesDamage"},
             {GlyphTrigger::Crit, "Crit"},
             {GlyphTrigger::Status, "Status"},
             {GlyphTrigger::Reload, "Reload"},
             {GlyphTrigger::Swap, "Swap"},
             {GlyphTrigger::Kill, "Kill"},
             {GlyphTrigger::DashEnd, "DashEnd"},
             {GlyphTrigger::Tick, "Tick"},
             {GlyphTrigger::Death, "Death"},
             {GlyphTrigger::DashStart, "DashStart"}}};
}

// The stats talents and buffs modify on a character; each is a plain sum over all sources, and
// fractions read 0.25 as 25 %.
enum class CharacterStat {
    // There is no neutral value: a zero-initialised CharacterStat means MaxHealth. The three
    // maxima have the same numbers as PoolType: 0 health, 1 armor, 2 shield.
    MaxHealth = 0,
    MaxArmor = 1,
    MaxShield = 2,
    MaxSpeed = 3,
    DamageResistance = 4,
    DamageAvoidChance = 5,
    // Here shield comes before armor, unlike in PoolType. Adding PoolType::Armor, 1, to
    // HealthRegenPercent, 6, would give ShieldRegenPercent, 7, so choose the stat by name and not
    // by adding the pool's number.
    HealthRegenPercent = 6,
    ShieldRegenPercent = 7,
    ArmorRegenPercent = 8,
    LowLifeDamageResistance = 9,
    // The recover stats keep the regeneration order: health 10, shield 11, armor 12.
    HealthRecoverOnKill = 10,
    ShieldRecoverOnKill = 11,
    ArmorRecoverOnKill = 12,
    DamageReflect = 13,
    HealthToShield = 14,
    ShieldToHealth = 15,
    HealthOverride = 16,
    ShieldOverride = 17,
    // Power, endurance, frenzy: the chances at 21 to 23 repeat this order, each 3 above its
    // maximum.
    MaxPowerCharges = 18,
    MaxEnduranceCharges = 19,
    MaxFrenzyCharges = 20,
    PowerChargeChance = 21,
    EnduranceChargeChance = 22,
    FrenzyChargeChance = 23,
    DashCooldown = 24,
    ShieldRechargeDelay = 25,
    ShieldRechargeRate = 26,
    NoShieldDamageResistance = 27,
    ChargesDuration = 28,
    Invincibility = 29,
    // The next stat would take 31; the table then needs 32 entries and kCharacterStatCount becomes
    // 32.
    DeathAvoidChance = 30
};
// The size is written by hand. A pair too many does not compile, but the compiler does not check
// that each enum value has its pair.
constexpr std::array<engine::EnumName<CharacterStat>, 31> EnumNames(CharacterStat) {
    return {{{CharacterStat::MaxHealth, "MaxHealth"},
             {CharacterStat::MaxArmor, "MaxArmor"},
             {CharacterStat::MaxShield, "MaxShield"},
             {CharacterStat::MaxSpeed, "MaxSpeed"},
             {CharacterStat::DamageResistance, "DamageResistance"},
             {CharacterStat::DamageAvoidChance, "DamageAvoidChance"},
             {CharacterStat::HealthRegenPercent, "HealthRegenPercent"},
             {CharacterStat::ShieldRegenPercent, "ShieldRegenPercent"},
             {CharacterStat::ArmorRegenPercent, "ArmorRegenPercent"},
             {CharacterStat::LowLifeDamageResistance, "LowLifeDamageResistance"},
             {CharacterStat::HealthRecoverOnKill, "HealthRecoverOnKill"},
             {CharacterStat::ShieldRecoverOnKill, "ShieldRecoverOnKill"},
             {CharacterStat::ArmorRecoverOnKill, "ArmorRecoverOnKill"},
             {CharacterStat::DamageReflect, "DamageReflect"},
             {CharacterStat::HealthToShield, "HealthToShield"},
             {CharacterStat::ShieldToHealth, "ShieldToHealth"},
             {CharacterStat::HealthOverride, "HealthOverride"},
             {CharacterStat::ShieldOverride, "ShieldOverride"},
             {CharacterStat::MaxPowerCharges, "MaxPowerCharges"},
             {CharacterStat::MaxEnduranceCharges, "MaxEnduranceCharges"},
             {CharacterStat::MaxFrenzyCharges, "MaxFrenzyCharges"},
             {CharacterStat::PowerChargeChance, "PowerChargeChance"},
             {CharacterStat::EnduranceChargeChance, "EnduranceChargeChance"},
             {CharacterStat::FrenzyChargeChance, "FrenzyChargeChance"},
             {CharacterStat::DashCooldown, "DashCooldown"},
             {CharacterStat::ShieldRechargeDelay, "ShieldRechargeDelay"},
             {CharacterStat::ShieldRechargeRate, "ShieldRechargeRate"},
             {CharacterStat::NoShieldDamageResistance, "NoShieldDamageResistance"},
             {CharacterStat::ChargesDuration, "ChargesDuration"},
             {CharacterStat::Invincibility, "Invincibility"},
             {CharacterStat::DeathAvoidChance, "DeathAvoidChance"}}};
}
// One more than the highest value, DeathAvoidChance at 30, so an array of this length can be
// indexed directly by the stat's number. That holds only while the values run from 0 without gaps.
inline constexpr int kCharacterStatCount = 31;

// A stored stat number needs its enum to be known: 2 is Cooldown here, MaxShield in CharacterStat
// and Multistrike in WeaponStat.
enum class SkillStat { Power = 0, Range = 1, Cooldown = 2 };
constexpr std::array<engine::EnumName<SkillStat>, 3> EnumNames(SkillStat) {
    return {{{SkillStat::Power, "Power"},
             {SkillStat::Range, "Range"},
             {SkillStat::Cooldown, "Cooldown"}}};
}

// The stats mods, talents and buffs modify on weapons.
enum class WeaponStat {
    // As in CharacterStat, zero is a real stat, so an unset WeaponStat cannot be told from
    // MaxAmmo.
    MaxAmmo = 0,
    MaxMagazine = 1,
    Multistrike = 2,
    Damage = 3,
    FireRate = 4,
    CritChance = 5,
    CritMultiplier = 6,
    StatusChance = 7,
    Spread = 8,
    AOE = 9,
    PierceThrough = 10,
    // Fire, electric, corrosive: the damage stats at 16 to 18 repeat this order, each 5 higher.
    ElementOverrideFire = 11,
    ElementOverrideElectric = 12,
    ElementOverrideCorrosive = 13,
    NonElementalDamage = 14,
    ElementalDamage = 15,
    FireDamage = 16,
    ElectricDamage = 17,
    CorrosiveDamage = 18,
    AmmoReturn = 19,
    FullLifeDamage = 20,
    LowLifeDamage = 21,
    MagazineLowAmountDamage = 22,
    NonCritDamage = 23,
    FirstShotDamage = 24,
    ShotScaledDamage = 25,
    RandomStatusChance = 26,
    AmmoOnKill = 27,
    AmmoOnCrit = 28,
    CritMultiplierOverride = 29,
    Chain = 30,
    AOEDamage = 31,
    ReloadTime = 32,
    Bounce = 33,
    // The overrides lie at no fixed distance from the stats they share a name with: MaxAmmo is 0
    // and its override 34, CritChance 5 and 36, CritMultiplier 6 and 29. Pair them by name.
    MaxAmmoOverride = 34,
    MaxMagazineOverride = 35,
    // The next stat would take 37 and the table 38 entries. Unlike CharacterStat, this enum has no
    // count constant beside it.
    CritChanceOverride = 36
};
constexpr std::array<engine::EnumName<WeaponStat>, 37> EnumNames(WeaponStat) {
    return {{{WeaponStat::MaxAmmo, "MaxAmmo"},
             {WeaponStat::MaxMagazine, "MaxMagazine"},
             {WeaponStat::Multistrike, "Multistrike"},
             {WeaponStat::Damage, "Damage"},
             {WeaponStat::FireRate, "FireRate"},
             {WeaponStat::CritChance, "CritChance"},
             {WeaponStat::CritMultiplier, "CritMultiplier"},
             {WeaponStat::StatusChance, "StatusChance"},
             {WeaponStat::Spread, "Spread"},
             {WeaponStat::AOE, "AOE"},
             {WeaponStat::PierceThrough, "PierceThrough"},
             {WeaponStat::ElementOverrideFire, "ElementOverrideFire"},
             {WeaponStat::ElementOverrideElectric, "ElementOverrideElectric"},
             {WeaponStat::ElementOverrideCorrosive, "ElementOverrideCorrosive"},
             {WeaponStat::NonElementalDamage, "NonElementalDamage"},
             {WeaponStat::ElementalDamage, "ElementalDamage"},
             {WeaponStat::FireDamage, "FireDamage"},
             {WeaponStat::ElectricDamage, "ElectricDamage"},
             {WeaponStat::CorrosiveDamage, "CorrosiveDamage"},
             {WeaponStat::AmmoReturn, "AmmoReturn"},
             {WeaponStat::FullLifeDamage, "FullLifeDamage"},
             {WeaponStat::LowLifeDamage, "LowLifeDamage"},
             {WeaponStat::MagazineLowAmountDamage, "MagazineLowAmountDamage"},
             {WeaponStat::NonCritDamage, "NonCritDamage"},
             {WeaponStat::FirstShotDamage, "FirstShotDamage"},
             {WeaponStat::ShotScaledDamage, "ShotScaledDamage"},
             {WeaponStat::RandomStatusChance, "RandomStatusChance"},
             {WeaponStat::AmmoOnKill, "AmmoOnKill"},
             {WeaponStat::AmmoOnCrit, "AmmoOnCrit"},
             {WeaponStat::CritMultiplierOverride, "CritMultiplierOverride"},
             {WeaponStat::Chain, "Chain"},
             {WeaponStat::AOEDamage, "AOEDamage"},
             {WeaponStat::ReloadTime, "ReloadTime"},
             {WeaponStat::Bounce, "Bounce"},
             {WeaponStat::MaxAmmoOverride, "MaxAmmoOverride"},
             {WeaponStat::MaxMagazineOverride, "MaxMagazineOverride"},
             {WeaponStat::CritChanceOverride, "CritChanceOverride"}}};
}

// When a weapon mod switches on for its duration; Permanent mods are always on.
enum class WeaponModTrigger {
    // Being zero, this is also what a zero-initialised trigger means: a mod whose trigger is left
    // unset counts as always on.
    Permanent = 0,
    Hit = 1,
    Crit = 2,
    Status = 3,
    Reload = 4,
    Swap = 5,
    UseSkill = 6,
    Kill = 7,
    // One value for the dash, where GlyphTrigger tells its start from its end.
    Dash = 8
};
// Some names also occur in GlyphTrigger, such as Crit and Kill, so the text alone does not tell
// which enum it belongs to.
constexpr std::array<engine::EnumName<WeaponModTrigger>, 9> EnumNames(WeaponModTrigger) {
    return {{{WeaponModTrigger::Permanent, "Permanent"},
             {WeaponModTrigger::Hit, "Hit"},
             {WeaponModTrigger::Crit, "Crit"},
             {WeaponModTrigger::Status, "Status"},
             {WeaponModTrigger::Reload, "Reload"},
             {WeaponModTrigger::Swap, "Swap"},
             {WeaponModTrigger::UseSkill, "UseSkill"},
             {WeaponModTrigger::Kill, "Kill"},
             {WeaponModTrigger::Dash, "Dash"}}};
}

}  // namespace game
