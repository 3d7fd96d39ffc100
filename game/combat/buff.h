#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/hasher.h"
#include "game/combat/combat_enums.h"
#include "game/combat/stat_mods.h"
#include "game/combat/weapon_mod.h"
#include "game/core/events/event_enums.h"

namespace game {

class Character;

// A bundle of character, weapon and skill mods with a duration and an optional periodic effect.
// An applied buff belongs to its target's Buffs list until it is removed; the target ticks it in
// its fixed step. Clones share the three mod lists with their original, so that a glyph or skill
// keeps one template buff and applies copies of it.
class Buff : public std::enable_shared_from_this<Buff> {
public:
    using CharacterMods = std::vector<CharacterMod>;
    using WeaponMods = std::vector<WeaponMod>;
    using SkillMods = std::vector<SkillMod>;

    Buff();
    virtual ~Buff();

    // --- Builder: each returns the buff itself, so that calls chain.
    static std::shared_ptr<Buff> Create();
    std::shared_ptr<Buff> SetPermanent(bool permanent);
    std::shared_ptr<Buff> SetDuration(float seconds);
    std::shared_ptr<Buff> AddCharacterStat(CharacterStat stat, float scale);
    std::shared_ptr<Buff> AddWeaponStat(WeaponStat stat, float scale);
    std::shared_ptr<Buff> Clone() const;

    bool Permanent = false;
    game::DamageType DamageType = game::DamageType::Base;
    float Duration = 5;
    float TickRate = 1;

    const CharacterMods& GetCharacterMods() const { return *_characterMods; }
    const WeaponMods& GetWeaponMods() const { return *_weaponMods; }
    const SkillMods& GetSkillMods() const { return *_skillMods; }
    CharacterMods& EditCharacterMods() { return *_characterMods; }
    WeaponMods& EditWeaponMods() { return *_weaponMods; }
    SkillMods& EditSkillMods() { return *_skillMods; }

    float GetStat(CharacterStat stat) const;
    float GetStat(WeaponStat stat) const;
    float GetStat(SkillStat stat) const;

    Character* Source() const { return _source.Get(); }
    Character* Target() const { return _target.Get(); }
    float DurationTimer() const { return _durationTimer; }
    float TickTimer() const { return _tickTimer; }
    bool Removed() const { return _remove; }

    // --- Life cycle.
    void Apply(Character& target, Character* source);
    void Apply(Character& target) { Apply(target, &target); }
    void Tick(float dt);
    // Flags the buff; its carrier takes it out after ticking.
    void Remove() { _remove = true; }
    // Takes the flagged buffs out of the character's list, keeping the fill of its pools.
    static void RemoveExpired(std::vector<std::shared_ptr<Buff>>& list, Character& character);

    // --- Queries by kind (the exact class).
    template <class T>
    static bool HasBuff(const Character& character) {
        return GetBuff<T>(character) != nullptr;
    }
    template <class T>
    static T* GetBuff(const Character& character) {
        return static_cast<T*>(Find(typeid(T), character));
    }
    static int CountBuffs(const std::type_info& kind, const Character& character);

    // The values the state hash sees of an applied buff.
    void Hash(engine::Hasher& h) const;

protected:
    // A buff of the same kind on the target is refreshed to its full duration instead of a second
    // one being added. Returns the buff now running on the target.
    Buff* ApplyTyped(Character& target, Character* source);
    virtual void OnTick() {}
    // Status strength, 0 for plain buffs.
    virtual float Value() const { return 0; }

private:
    static Buff* Find(const std::type_info& kind, const Character& character);

    std::shared_ptr<CharacterMods> _characterMods;
    std::shared_ptr<WeaponMods> _weaponMods;
    std::shared_ptr<SkillMods> _skillMods;
    engine::Ref<Character> _source;
    engine::Ref<Character> _target;
    float _tickTimer = 0;
    float _durationTimer = 0;
    bool _remove = false;
};

}  // namespace game
