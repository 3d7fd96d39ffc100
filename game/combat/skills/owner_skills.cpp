/*
 * Carries out one-shot skills that work on, or from, the character using them. Each Perform
 * finishes within its own call, starts no routine, and returns true even when there is nothing to
 * act on, such as an empty buff list or no active weapon. The highlight is the one skill here that
 * keeps runtime state: Perform records the materials and scale it replaces, and Undo, called
 * directly or from OnDestroy, puts them back.
 */
#include "game/combat/skills/owner_skills.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/skill_camera.h"
#include "game/combat/weapon.h"
#include "game/core/game.h"
#include "game/loot/loot_manager.h"
#include "game/progression/glyph.h"

namespace game {

namespace {
constexpr float SELF_DAMAGE_SHAKE = 0.2f;
constexpr float SELF_DAMAGE_HEALTH_LEFT = 0.5f;
}  // namespace

bool GetChargesSkill::Perform() {
    game::Character* owner = Character();
    if (_powerCharges >= 1) owner->AddCharges(ChargeType::Power, _powerCharges);
    if (_frenzyCharges >= 1) owner->AddCharges(ChargeType::Frenzy, _frenzyCharges);
    if (_enduranceCharges >= 1) owner->AddCharges(ChargeType::Endurance, _enduranceCharges);
    return true;
}

bool RandomBuffSkill::Perform() {
    if (_buffs.empty()) return true;
    // The integer Range has to leave out its upper bound for the pick to be a valid index: three
    // buffs give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(_buffs.size()));
    _buffs[pick].Create()->Apply(*Character());
    return true;
}

bool ReloadWeaponSkill::Perform() {
    if (Weapon* weapon = Character()->ActiveWeapon()) weapon->Reload();
    return true;
}

bool UseCharacterSkill::Perform() {
    // Its owner's own skill, never this one again (a loop of uses).
    game::Character* owner = Character();
    if (owner->GetSkill() != this) owner->UseSkill();
    return true;
}

bool WeaponFireSkill::Perform() {
    game::Character* owner = Character();
    const Weapon* selected = owner->ActiveWeapon();
    if (!selected) return true;
    const engine::Vec3 from = selected->FireSocket();
    engine::Vec3 aim = owner->Target();
    // The dot product is the squared length of the aim, so UNAIMED is compared with a square. A
    // near-zero aim has no direction to build a rotation from.
    if (glm::dot(aim, aim) < game::Character::UNAIMED) aim = owner->Owner().Forward();
    const engine::Quat rotation = engine::LookRotation(aim);
    for (const auto& ref : owner->Weapons())
        if (Weapon* weapon = ref.Get(); weapon && weapon != selected)
            weapon->LaunchDefault(from, rotation, 0, 1);
    return true;
}

bool DamageSelfSkill::Perform() {
    game::Character* owner = Character();
    // Read before the hit, so whatever the hit sets off cannot change the result: 80 becomes 40,
    // while 1.5 becomes 1 because of the floor.
    const float health = owner->Health();
    owner->DealDamage(owner, 0, DamageType::Base, owner->BodySocket(), 0, true);
    owner->SetHealth(std::max(health * SELF_DAMAGE_HEALTH_LEFT, 1.0f));
    SkillCamera::ShakeCurrent(SELF_DAMAGE_SHAKE);
    return true;
}

bool DropItemSkill::Perform() {
    LootManager* loot = Game::Loot();
    if (!loot) return true;
    const engine::Vec3 from = Character()->BodySocket();
    for (int i = 0; i < _weaponsCount; ++i)
        if (Weapon* weapon = loot->CreateWeapon(_weaponMods)) loot->Throw(from, weapon);
    for (int i = 0; i < _minorGlyphsCount; ++i)
        if (Glyph* glyph = loot->CreateGlyph(false)) loot->Throw(from, glyph);
    for (int i = 0; i < _majorGlyphsCount; ++i)
        if (Glyph* glyph = loot->CreateGlyph(true)) loot->Throw(from, glyph);
    return true;
}

bool CharacterHighlightSkill::Perform() {
    // A second run would save the tinted materials as the originals and scale the owner again.
    if (_applied) return true;
    game::Character* owner = Character();
    engine::Material* material = _material.Get();
    if (!material) return true;
    // The colour goes on a copy, so other users of the material keep theirs.
    _tinted = material->Copy();
    _tinted->SetMainColor(_color);
    std::vector<engine::Renderer*> renderers;
    owner->Owner().GetComponentsInChildren(renderers, true);
    for (engine::Renderer* r : renderers) {
        _switched.push_back({r, r->SharedMaterials()});
        r->SetSharedMaterial(_tinted.get());
    }
    _scaleBefore = owner->Owner().LocalScale();
    owner->Owner().SetLocalScale(_scaleBefore * _scale);
    _applied = true;
    return true;
}

void CharacterHighlightSkill::Undo() {
    if (!_applied) return;
    _applied = false;
    for (Switched& s : _switched)
        if (engine::Renderer* r = s.renderer.Get()) r->SetSharedMaterials(std::move(s.materials));
    _switched.clear();
    if (game::Character* owner = Character()) owner->Owner().SetLocalScale(_scaleBefore);
}

void CharacterHighlightSkill::OnDestroy() {
    // Undo must run while the tinted copy still exists, since renderers were given only a bare
    // pointer to it.
    Undo();
    Skill::OnDestroy();
}

}  // namespace game
