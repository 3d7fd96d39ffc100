/*
 * Holds the combat messages that code passes over the game event bus, one plain struct per kind of
 * happening. A raiser fills one through its constructor, and a listener subscribes by type and
 * reads the fields. The Weapon class shows both ends: Reload and Shoot raise events, and its
 * handlers compare the character in an event with their owner before acting. Pointers are borrowed
 * and never freed here, whereas amounts, points and texts are copies.
 */
#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/core/events/event_enums.h"
#include "game/core/game_event.h"

namespace game {

// Declarations suffice because the events hold only pointers to these; a listener that looks
// inside an object needs the header of its class.
class Character;
class Weapon;
class Skill;
class Item;
class Buff;
class GameEffect;

// --- A character's life.

struct CharacterSpawnedEvent : GameEvent {
    explicit CharacterSpawnedEvent(game::Character* character) : Character(character) {}
    // The type is written game::Character because the member takes the same name: inside the
    // struct, plain Character would mean the member. Other fields below follow the same pattern.
    game::Character* Character;
};

// Amount, Point and CritLevel are fixed when the event is built, while Target and Source lead to
// the live characters, whose state may have moved on.
struct CharacterDamagedEvent : GameEvent {
    CharacterDamagedEvent(game::Character* target, game::Character* source, float amount,
                          game::DamageType damageType, engine::Vec3 point, int critLevel,
                          bool headshot)
        : Target(target),
          Source(source),
          Amount(amount),
          DamageType(damageType),
          Point(point),
          CritLevel(critLevel),
          Headshot(headshot) {}
    game::Character* Target;
    game::Character* Source;
    float Amount;
    game::DamageType DamageType;
    engine::Vec3 Point;
    int CritLevel;
    bool Headshot;
};

struct CharacterHitEvent : GameEvent {
    CharacterHitEvent(game::Character* target, game::Character* source)
        : Target(target), Source(source) {}
    game::Character* Target;
    game::Character* Source;
};

// Raised before the target dies.
struct CharacterKilledEvent : GameEvent {
    CharacterKilledEvent(game::Character* target, game::Character* killer)
        : Target(target), Killer(killer) {}
    game::Character* Target;
    // Weapon::OnKilled ignores the event when this is null, and otherwise grants ammo and starts
    // Kill mods only if it is the weapon's own character.
    game::Character* Killer;
};

// Names no killer, so credit for a kill must be taken from CharacterKilledEvent.
struct CharacterDiedEvent : GameEvent {
    explicit CharacterDiedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

struct CharacterRevivedEvent : GameEvent {
    explicit CharacterRevivedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

struct CharacterWarpedEvent : GameEvent {
    CharacterWarpedEvent(game::Character* character, engine::Vec3 position, engine::Quat rotation)
        : Character(character), Position(position), Rotation(rotation) {}
    game::Character* Character;
    engine::Vec3 Position;
    engine::Quat Rotation;
};

struct CombatStartedEvent : GameEvent {
    explicit CombatStartedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

struct CombatEndedEvent : GameEvent {
    explicit CombatEndedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

struct DashStartedEvent : GameEvent {
    explicit DashStartedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

// Weapon listens to this one and not to DashStartedEvent, so Dash mods begin when the dash is
// over.
struct DashEndedEvent : GameEvent {
    explicit DashEndedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

struct ChargesGainedEvent : GameEvent {
    ChargesGainedEvent(game::Character* character, game::ChargeType chargeType, int amount)
        : Character(character), ChargeType(chargeType), Amount(amount) {}
    game::Character* Character;
    game::ChargeType ChargeType;
    int Amount;
};

// Has the same fields as ChargesGainedEvent; the type alone tells a listener the direction.
struct ChargesLostEvent : GameEvent {
    ChargesLostEvent(game::Character* character, game::ChargeType chargeType, int amount)
        : Character(character), ChargeType(chargeType), Amount(amount) {}
    game::Character* Character;
    game::ChargeType ChargeType;
    int Amount;
};

struct WeaponSelectedEvent : GameEvent {
    WeaponSelectedEvent(game::Character* character, game::Weapon* weapon)
        : Character(character), Weapon(weapon) {}
    game::Character* Character;
    game::Weapon* Weapon;
};

struct ItemEquippedEvent : GameEvent {
    ItemEquippedEvent(game::Character* character, game::Item* item)
        : Character(character), Item(item) {}
    game::Character* Character;
    game::Item* Item;
};

struct SkillUsedEvent : GameEvent {
    SkillUsedEvent(game::Character* character, game::Skill* skill)
        : Character(character), Skill(skill) {}
    game::Character* Character;
    game::Skill* Skill;
};

// --- Weapons, buffs and skills.

struct CriticalHitEvent : GameEvent {
    CriticalHitEvent(game::Character* target, game::Character* source)
        : Target(target), Source(source) {}
    game::Character* Target;
    // The character whose weapon mods and ammo respond, not the one struck.
    game::Character* Source;
};

// Value is the strength of the status.
struct StatusAppliedEvent : GameEvent {
    StatusAppliedEvent(game::Character* target, game::Character* source, game::Buff* buff,
                       float value)
        : Target(target), Source(source), Buff(buff), Value(value) {}
    game::Character* Target;
    // Status mods start on the weapon of this character, not on that of Target.
    game::Character* Source;
    game::Buff* Buff;
    float Value;
};

struct BuffRemovedEvent : GameEvent {
    BuffRemovedEvent(game::Character* character, game::Buff* buff)
        : Character(character), Buff(buff) {}
    game::Character* Character;
    game::Buff* Buff;
};

struct CharacterBuffsChangedEvent : GameEvent {
    explicit CharacterBuffsChangedEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

// Raised at the end of Weapon::Reload, when the new counts are set. It names only the character,
// so a listener cannot tell from it which weapon was reloaded.
struct WeaponReloadEvent : GameEvent {
    explicit WeaponReloadEvent(game::Character* character) : Character(character) {}
    game::Character* Character;
};

// Raised as the last step of Weapon::Shoot, after the round is spent: once per shot, even when
// several projectiles left.
struct WeaponFiredEvent : GameEvent {
    WeaponFiredEvent(game::Character* character, game::Weapon* weapon)
        : Character(character), Weapon(weapon) {}
    game::Character* Character;
    game::Weapon* Weapon;
};

// Carries the same fields as SkillUsedEvent, but UseSkill mods on weapons respond only to that
// one.
struct SkillActivatedEvent : GameEvent {
    SkillActivatedEvent(game::Character* character, game::Skill* skill)
        : Character(character), Skill(skill) {}
    game::Character* Character;
    game::Skill* Skill;
};

// Carries no character, so a listener that needs one has to get it through the skill.
struct SkillReadyEvent : GameEvent {
    explicit SkillReadyEvent(game::Skill* skill) : Skill(skill) {}
    game::Skill* Skill;
};

// --- Character effects.

struct CharacterAnimationEvent : GameEvent {
    // The text is taken by value and moved into the field, so the event owns its string and does
    // not depend on the caller's.
    CharacterAnimationEvent(game::Character* character, int id, float value, std::string text)
        : Character(character), Id(id), Value(value), Text(std::move(text)) {}
    game::Character* Character;
    int Id;
    float Value;
    std::string Text;
};

// Value scales the volume of the effect's sound.
struct GameEffectPlayedEvent : GameEvent {
    GameEffectPlayedEvent(GameEffect* effect, float value) : Effect(effect), Value(value) {}
    GameEffect* Effect;
    float Value;
};

struct GameEffectStoppedEvent : GameEvent {
    explicit GameEffectStoppedEvent(GameEffect* effect) : Effect(effect) {}
    GameEffect* Effect;
};

}  // namespace game
