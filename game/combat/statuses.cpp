/*
 * Applies elemental statuses, sets off their combinations and strengthens characters by
 * difficulty. A Create call builds a buff, applies it to the target and, for a status, raises
 * StatusAppliedEvent; for an element, Combine also looks for the other two elements and creates
 * discord, explosion or decay. Buffs set their duration and stat mods in the constructor, before
 * they are applied, while fire and decay do their work at each tick. The combined statuses don't
 * call Combine themselves.
 */
#include "game/combat/statuses.h"

#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/difficulty.h"
#include "game/core/vfx_manager.h"

namespace game {
namespace {

void PlayAt(const char* effect, const Character& target) {
    if (VFXManager* vfx = Game::VFX())
        vfx->Play(effect, target.BodySocket(), StatusConstants::STATUS_VFX_TIME);
}

// What an element sets off on a target that already carries another.
template <class Applied>
void Combine(Character& target, Character* source, float value) {
    // The element is picked at compile time and each branch tests only the other two. A target
    // carrying both gets both reactions: fire on electric and corrosive tries discord, then an
    // explosion.
    if constexpr (std::is_same_v<Applied, FireStatus>) {
        if (Buff::HasBuff<ElectricStatus>(target)) DiscordStatus::Create(target, source);
        if (Buff::HasBuff<CorrosiveStatus>(target)) ExplosionStatus::Create(target, source, value);
    } else if constexpr (std::is_same_v<Applied, ElectricStatus>) {
        if (Buff::HasBuff<FireStatus>(target)) DiscordStatus::Create(target, source);
        if (Buff::HasBuff<CorrosiveStatus>(target)) DecayStatus::Create(target, source);
    } else {
        if (Buff::HasBuff<FireStatus>(target)) ExplosionStatus::Create(target, source, value);
        if (Buff::HasBuff<ElectricStatus>(target)) DecayStatus::Create(target, source);
    }
}

}  // namespace

template <class Element>
Element* ElementStatus<Element>::Create(Character& target, Character* source, float value) {
    auto status = std::make_shared<Element>(value);
    // ApplyTyped returns the buff that now runs, which on a refresh is the earlier one and not the
    // object just built, so the event and the caller must get this pointer.
    Buff* running = status->ApplyTyped(target, source);
    PlayAt(Element::VFX, target);
    // Reactions run before the event is raised, so listeners hear of a combined status before the
    // element that set it off.
    Combine<Element>(target, source, value);
    GameEvents::Raise(StatusAppliedEvent(&target, source, running, value));
    return static_cast<Element*>(running);
}

// The header declares these instantiations extern, so the template's code is emitted here; a new
// element needs a line in both places.
template class ElementStatus<FireStatus>;
template class ElementStatus<ElectricStatus>;
template class ElementStatus<CorrosiveStatus>;

FireStatus::FireStatus(float value) : ElementStatus(value) {
    DamageType = game::DamageType::Fire;
    Duration = StatusConstants::STATUS_FIRE_DURATION;
}

void FireStatus::OnTick() {
    Character* target = Target();
    if (!target || target->Dead()) return;
    // With a value of 50 each tick deals 50 × 0.2 = 10, credited to the source.
    target->DealDamage(Source(), Value() * StatusConstants::STATUS_FIRE_DAMAGE_SCALE,
                       game::DamageType::Fire);
}

ElectricStatus::ElectricStatus(float value) : ElementStatus(value) {
    DamageType = game::DamageType::Electric;
    Duration = StatusConstants::STATUS_ELECTRIC_DURATION;
    EditCharacterMods().push_back(CharacterMod{
        {{CharacterStat::DamageResistance, StatusConstants::STATUS_ELECTRIC_RESISTANCE_SCALE}}});
}

CorrosiveStatus::CorrosiveStatus(float value) : ElementStatus(value) {
    DamageType = game::DamageType::Corrosive;
    Duration = StatusConstants::STATUS_CORROSIVE_DURATION;
    EditCharacterMods().push_back(CharacterMod{
        {{CharacterStat::MaxSpeed, StatusConstants::STATUS_CORROSIVE_MOVESPEED_SCALE}}});
}

ExplosionStatus::ExplosionStatus(float value) : StatusBuff(value) {
    DamageType = game::DamageType::Fire;
    Duration = StatusConstants::STATUS_EXPLOSION_DURATION;
}

ExplosionStatus* ExplosionStatus::Create(Character& target, Character* source, float value) {
    // An explosion still running (0.25 seconds) blocks another, so quick hits in that time don't
    // each cause a blast.
    if (HasBuff<ExplosionStatus>(target)) return nullptr;
    auto status = std::make_shared<ExplosionStatus>(value);
    status->ApplyTyped(target, source);
    // The blast needs a source to tell who its enemies are; without one the status is still
    // applied and reported, but nobody is hit.
    if (source) {
        const float damage = value * StatusConstants::STATUS_EXPLOSION_DAMAGE_SCALE;
        for (Character* enemy : EnemyTargetsInRadius(*source, target.Owner().Position(),
                                                     StatusConstants::STATUS_EXPLOSION_RADIUS))
            enemy->DealDamage(source, damage, game::DamageType::Fire);
    }
    GameEvents::Raise(StatusAppliedEvent(&target, source, status.get(), value));
    return status.get();
}

DecayStatus::DecayStatus() : StatusBuff(0) {
    DamageType = game::DamageType::Base;
    Duration = StatusConstants::STATUS_DECAY_DURATION;
}

DecayStatus* DecayStatus::Create(Character& target, Character* source) {
    // Stacks are counted first because Apply, unlike ApplyTyped, adds a copy beside those running:
    // the fifth is accepted, the sixth refused.
    if (CountBuffs(typeid(DecayStatus), target) >= StatusConstants::STATUS_DECAY_MAX_STACKS)
        return nullptr;
    auto status = std::make_shared<DecayStatus>();
    status->Apply(target, source);
    GameEvents::Raise(StatusAppliedEvent(&target, source, status.get(), 0));
    return status.get();
}

void DecayStatus::OnTick() {
    Character* target = Target();
    if (!target || target->Dead()) return;
    const float share = target->Type == CharacterType::Unique
                            ? StatusConstants::STATUS_DECAY_HP_PERCENT_UNIQUE
                            : StatusConstants::STATUS_DECAY_HP_PERCENT;
    // At a max health of 1000 each stack deals 40 a tick, or 4 to a unique target.
    target->DealDamage(Source(), target->ModedMaxHealth() * share, game::DamageType::Base);
    PlayAt("VFX_StatusDecay", *target);
}

DiscordStatus::DiscordStatus() : StatusBuff(0) {
    DamageType = game::DamageType::Base;
    Duration = StatusConstants::STATUS_DISCORD_DURATION;
}

DiscordStatus* DiscordStatus::Create(Character& target, Character* source) {
    // Past this check no discord is running, so the object applied below is the new one and its
    // pointer can be returned as it is.
    if (target.Type == CharacterType::Unique || HasBuff<DiscordStatus>(target)) return nullptr;
    auto status = std::make_shared<DiscordStatus>();
    status->ApplyTyped(target, source);
    GameEvents::Raise(StatusAppliedEvent(&target, source, status.get(), 0));
    return status.get();
}

DifficultyBuff::DifficultyBuff(const Difficulty& difficulty, int level) {
    Permanent = true;
    // Level 0 leaves the base scale alone; a base of 0.5 with 0.1 a level gives 0.8 at level 3.
    // One scale serves health, armor and shield, the other weapon damage and skill power.
    const float h = difficulty.MaxHealthBaseScale + difficulty.MaxHealthScale * level;
    const float d = difficulty.DamageBaseScale + difficulty.DamageScale * level;
    EditCharacterMods().push_back(CharacterMod{{{CharacterStat::MaxHealth, h},
                                                {CharacterStat::MaxArmor, h},
                                                {CharacterStat::MaxShield, h}}});
    WeaponMod damage;
    damage.Trigger = WeaponModTrigger::Permanent;
    damage.WeaponStatMods.push_back({WeaponStat::Damage, d});
    EditWeaponMods().push_back(std::move(damage));
    EditSkillMods().push_back(SkillMod{{{SkillStat::Power, d}}});
}

Buff* DifficultyBuff::Create(Character& target, const Difficulty& difficulty, int level) {
    auto buff = std::make_shared<DifficultyBuff>(difficulty, level);
    // The target serves as its own source, since no other character causes this buff.
    return buff->ApplyTyped(target, &target);
}

}  // namespace game
