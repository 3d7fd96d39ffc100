#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/ui/ui_callbacks.h"
#include "game/combat/combat_enums.h"
// The buff keeps weak references to characters, which it needs whole.
#include "game/combat/character.h"
#include "game/combat/skills/skill_buff.h"
#include "game/loot/item.h"
#include "game/persistence/glyph_data.h"

namespace game {

class Buff;
class Skill;

// An item a character carries for the rest of the run: a lasting buff while carried, skills used
// when it is equipped, and skills and short buffs fired at one combat moment, by chance, with a
// cooldown and a per-second limit counted on fixed steps. Major glyphs are limited per player.
// While carried it sits in its owner's Glyphs list, in equip order.
//
// A firing counts itself and starts its cooldown before its skills run, so a skill that raises
// the glyph's own moment (a damaging skill on DealsDamage) meets the cooldown or the limit; a
// glyph with neither ignores the moments that reach it while it fires.
class Glyph : public Item {
public:
    bool Major() const { return _major; }
    GlyphTrigger TriggerMoment() const { return _trigger; }
    float TriggerChance() const { return _triggerChance; }
    int MaxTriggerPerSecond() const { return _maxTriggerPerSecond; }
    float Cooldown() const { return _cooldown; }
    float CooldownTimer() const { return _cooldownTimer; }
    int SecondTriggers() const { return _secondTriggers; }
    // The lasting buff on the owner while carried, or null.
    Buff* AppliedBuff() const { return _appliedBuff.get(); }
    // No modifiers at all: the glyph has no buff.
    bool HasBuff() const;

    void Equip(game::Character& owner) override;
    void Unequip() override;
    // Out of its owner's list with its lasting buff removed, but not thrown into the stage: for a
    // glyph that is destroyed next.
    void TakeOff();
    // A combat moment of the owner: fires by chance when it is the glyph's own.
    virtual void Trigger(GlyphTrigger moment);
    // One firing, unless the cooldown or the limit holds it back.
    void Activate();
    void FixedUpdate() override;
    GlyphData ToData() const { return GlyphData(Name); }

    engine::UICallbacks<>& OnEquip() { return _onEquip; }
    engine::UICallbacks<>& OnUnequip() { return _onUnequip; }
    engine::UICallbacks<>& OnTrigger() { return _onTrigger; }

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_major", _major);
        v("_trigger", _trigger, engine::kNotRequired);
        v("_triggerChance", _triggerChance, engine::kNotRequired);
        v("_maxTriggerPerSecond", _maxTriggerPerSecond, engine::kNotRequired);
        v("_cooldown", _cooldown, engine::kNotRequired);
        v("_equipSkills", _equipSkills, engine::kNotRequired);
        v("_triggerSkills", _triggerSkills, engine::kNotRequired);
        v("_buff", _buff, engine::kNotRequired);
        v("CooldownTimer", _cooldownTimer, engine::kRuntime);
        v("SecondTimer", _secondTimer, engine::kRuntime);
        v("SecondTriggers", _secondTriggers, engine::kRuntime);
    }

private:
    void UseSkills(const std::vector<engine::Ref<Skill>>& skills);

    bool _major = false;
    GlyphTrigger _trigger = GlyphTrigger::None;
    float _triggerChance = 1;
    int _maxTriggerPerSecond = 0;
    float _cooldown = 0;
    std::vector<engine::Ref<Skill>> _equipSkills;
    std::vector<engine::Ref<Skill>> _triggerSkills;
    SkillBuff _buff;

    float _cooldownTimer = 0;
    float _secondTimer = 0;
    int _secondTriggers = 0;
    bool _activating = false;
    std::shared_ptr<Buff> _appliedBuff;
    engine::UICallbacks<> _onEquip;
    engine::UICallbacks<> _onUnequip;
    engine::UICallbacks<> _onTrigger;
};

}  // namespace game
