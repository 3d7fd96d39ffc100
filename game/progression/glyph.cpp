/*
 * Runs a glyph from equipping to removal. Trigger() filters by moment and chance, Activate()
 * applies the cooldown and the limit and then uses the skills, and FixedUpdate() runs down the
 * timers those checks read.
 */
#include "game/progression/glyph.h"

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"

namespace game {

bool Glyph::HasBuff() const {
    return !_buff.CharacterMods.empty() || !_buff.WeaponMods.empty() || !_buff.SkillMods.empty();
}

void Glyph::Equip(game::Character& owner) {
    Item::Equip(owner);
    owner.AddGlyph(*this);
    ResetTransform();
    if (HasBuff() && _buff.Permanent) {
        _appliedBuff = _buff.Create();
        _appliedBuff->Apply(owner, &owner);
    }
    UseSkills(_equipSkills);
    _onEquip.Invoke();
}

void Glyph::Unequip() {
    // TakeOff() finds the owner through Character(), so it goes ahead of Item::Unequip().
    TakeOff();
    Item::Unequip();
    _onUnequip.Invoke();
}

void Glyph::TakeOff() {
    if (game::Character* owner = Character()) {
        owner->RemoveGlyph(*this);
        if (_appliedBuff) _appliedBuff->Remove();
    }
    // Cleared even without an owner, so AppliedBuff() is null afterwards.
    _appliedBuff = nullptr;
}

void Glyph::Trigger(GlyphTrigger moment) {
    if (_trigger == GlyphTrigger::None || moment != _trigger || _activating) return;
    if (engine::Random::ValueInclusive() >= _triggerChance) return;
    Activate();
    _onTrigger.Invoke();
}

void Glyph::Activate() {
    if (_cooldownTimer > 0) return;
    if (_maxTriggerPerSecond >= 1 && _secondTriggers > _maxTriggerPerSecond) return;
    ++_secondTriggers;
    _cooldownTimer = _cooldown;
    // Held only without a cooldown or a limit: those already stop a firing that re-enters.
    _activating = _cooldown <= 0 && _maxTriggerPerSecond < 1;
    UseSkills(_triggerSkills);
    _activating = false;
    game::Character* owner = Character();
    // Each firing creates a new buff that is not kept in _appliedBuff, so TakeOff() does not
    // remove it.
    if (owner && HasBuff() && !_buff.Permanent && _buff.Duration > 0)
        _buff.Create()->Apply(*owner, owner);
}

void Glyph::UseSkills(const std::vector<engine::Ref<Skill>>& skills) {
    for (const engine::Ref<Skill>& ref : skills) {
        // Asked again before each skill: if one leaves the glyph without an owner, the rest are
        // not used.
        game::Character* owner = Character();
        if (!owner) return;
        if (Skill* skill = ref.Get()) skill->Use(owner);
    }
}

void Glyph::FixedUpdate() {
    const float dt = engine::Time::FixedDeltaTime();
    if (_cooldownTimer > 0) _cooldownTimer -= dt;
    if (_secondTimer > 0) {
        _secondTimer -= dt;
    } else {
        // The count restarts in fixed windows of about a second, not one second after each firing.
        _secondTimer = 1.0f;
        _secondTriggers = 0;
    }
}

}  // namespace game
