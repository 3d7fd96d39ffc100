// Weapons, items, the skill, talents and glyphs of a character.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/skill.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/progression/glyph.h"
#include "game/progression/talent.h"

namespace game {
namespace {

const char* LayerName(WeaponAnimationLayer layer) {
    switch (layer) {
        case WeaponAnimationLayer::Rifle:
            return "Rifle";
        case WeaponAnimationLayer::Sword:
            return "Sword";
        case WeaponAnimationLayer::Double:
            return "Double";
    }
    // A value outside the enum falls back to the rifle layer.
    return "Rifle";
}

}  // namespace

Weapon* Character::ActiveWeapon() const {
    // The index can point at nothing, since it is 0 while the list is empty, so the range is
    // checked before the list is read.
    if (_activeWeapon < 0 || static_cast<size_t>(_activeWeapon) >= _weapons.size()) return nullptr;
    return _weapons[_activeWeapon].Get();
}

// Switches every weapon off before the chosen one goes on, so at most one ends up active. An index
// out of range leaves none active.
void Character::ActivateOnly(int index) {
    for (const auto& ref : _weapons)
        if (Weapon* weapon = ref.Get()) weapon->SetActive(false);
    _activeWeapon = index;
    if (Weapon* weapon = ActiveWeapon()) weapon->SetActive(true);
}

bool Character::Equip(Item* item) {
    if (_dead || !item) return false;
    // AddWeapon raises the equip event itself, so weapons return before the raise below. A weapon
    // that is already held also gives true, without any event.
    if (auto* weapon = dynamic_cast<Weapon*>(item)) {
        AddWeapon(weapon);
        return true;
    }
    item->Equip(*this);
    GameEvents::Raise(ItemEquippedEvent(this, item));
    return true;
}

void Character::AddWeapon(Weapon* weapon) {
    if (std::find(_weapons.begin(), _weapons.end(), weapon) != _weapons.end()) return;
    int index;
    // The limit counts as at least 1. A full list gives up the selected weapon: with a limit of 2
    // and slot 1 selected, the new weapon takes slot 1 and slot 0 stays. An empty list goes to the
    // append branch, which keeps the upper bound of the clamp from being -1.
    if (!_weapons.empty() && _weapons.size() >= static_cast<size_t>(std::max(_maxWeapons, 1))) {
        index = std::clamp(_activeWeapon, 0, static_cast<int>(_weapons.size()) - 1);
        if (Weapon* old = _weapons[index].Get()) old->Unequip();
        _weapons[index] = weapon;
    } else {
        index = static_cast<int>(_weapons.size());
        _weapons.emplace_back(weapon);
    }
    for (const auto& ref : _weapons)
        if (Weapon* w = ref.Get()) w->SetActive(false);
    _activeWeapon = index;
    weapon->Equip(*this);
    if (engine::SceneObject* socket = _weaponSoket.Get()) {
        weapon->Owner().SetParent(socket, false);
        // The weapon takes the socket's own position and rotation, whatever its pose was before.
        // Without a socket, its parent and pose aren't touched here.
        weapon->Owner().SetLocalPosition(engine::Vec3(0));
        weapon->Owner().SetLocalRotation(engine::kIdentity);
    }
    SwitchAnimationLayer(weapon->Stance());
    // Raised last, so that listeners find the weapon already listed, selected and attached.
    GameEvents::Raise(WeaponSelectedEvent(this, weapon));
    GameEvents::Raise(ItemEquippedEvent(this, weapon));
}

bool Character::UnEquip(Item* item) {
    if (_dead || !item) return false;
    if (auto* glyph = dynamic_cast<Glyph*>(item)) {
        if (std::find(_glyphs.begin(), _glyphs.end(), glyph) == _glyphs.end()) return false;
        glyph->Unequip();
        return true;
    }
    auto* weapon = dynamic_cast<Weapon*>(item);
    auto held = std::find(_weapons.begin(), _weapons.end(), weapon);
    // An item that is neither glyph nor weapon casts to null and is turned away here, whatever the
    // search found.
    if (!weapon || held == _weapons.end()) return false;
    // Out of the list as well, or a thrown-away weapon would still be fired and reflected with.
    const int index = static_cast<int>(held - _weapons.begin());
    // Noted before the erase, which moves the later weapons down a slot.
    const bool selected = index == _activeWeapon;
    _weapons.erase(held);
    weapon->Unequip();
    if (_weapons.empty()) {
        _activeWeapon = 0;
    } else if (selected) {
        // The weapon after the removed one has moved into its slot and is selected; if there was
        // none after it, the new last one is. Of three weapons, removing slot 0 selects the former
        // slot 1, and removing slot 2 also selects slot 1.
        ActivateOnly(std::min(index, static_cast<int>(_weapons.size()) - 1));
        if (Weapon* now = ActiveWeapon()) {
            SwitchAnimationLayer(now->Stance());
            GameEvents::Raise(WeaponSelectedEvent(this, now));
        }
    } else if (index < _activeWeapon) {
        --_activeWeapon;  // the same weapon stays selected
    }
    return true;
}

void Character::DestroyWeapons() {
    // The list is emptied before any weapon is torn down, so code that runs during the teardown
    // sees a character without weapons, and changes to the member list can't disturb the loop.
    const std::vector<engine::Ref<Weapon>> weapons = std::move(_weapons);
    _weapons.clear();
    _activeWeapon = 0;
    for (const engine::Ref<Weapon>& ref : weapons)
        if (Weapon* weapon = ref.Get()) {
            weapon->SetActive(false);
            engine::World::Current().Destroy(&weapon->Owner());
        }
}

void Character::DestroyGlyphs() {
    const std::vector<engine::Ref<Glyph>> glyphs = std::move(_glyphs);
    _glyphs.clear();
    for (const engine::Ref<Glyph>& ref : glyphs)
        if (Glyph* glyph = ref.Get()) {
            // The member list is already empty, so a RemoveGlyph call made from here finds nothing
            // to erase.
            glyph->TakeOff();
            engine::World::Current().Destroy(&glyph->Owner());
        }
}

bool Character::SelectWeapon(int index) {
    if (_dead || _weapons.empty()) return false;
    // Any index is accepted: with three weapons, 7 becomes slot 2 and -1 becomes slot 0. If that
    // slot is already selected, the result is false and no event goes out.
    index = std::clamp(index, 0, static_cast<int>(_weapons.size()) - 1);
    if (index == _activeWeapon) return false;
    ActivateOnly(index);
    Weapon* weapon = ActiveWeapon();
    if (weapon) SwitchAnimationLayer(weapon->Stance());
    // Raised even when the slot's reference is empty, so the event can carry a null weapon.
    GameEvents::Raise(WeaponSelectedEvent(this, weapon));
    return true;
}

bool Character::NextWeapon() {
    if (_dead || _weapons.size() < 2) return false;
    // Wraps round: from slot 2 of three, (2 + 1) % 3 gives slot 0.
    return SelectWeapon((_activeWeapon + 1) % static_cast<int>(_weapons.size()));
}

void Character::SwitchAnimationLayer(WeaponAnimationLayer layer) {
    Restart(_layerSwitch, LayerSwitch(layer));
}

engine::Routine Character::LayerSwitch(WeaponAnimationLayer layer) {
    // Presentation: the weapon layers blend over frame time, the wanted one to full weight.
    constexpr WeaponAnimationLayer kLayers[] = {
        WeaponAnimationLayer::Rifle, WeaponAnimationLayer::Sword, WeaponAnimationLayer::Double};
    engine::Animator* animator = _animator.Get();
    if (!animator) co_return;
    float from[3];
    int index[3];
    for (int i = 0; i < 3; ++i) {
        index[i] = animator->GetLayerIndex(LayerName(kLayers[i]));
        // Blending from the present weights, not from 0 or 1, keeps a switch made in the middle of
        // another blend from jumping.
        from[i] = animator->GetLayerWeight(index[i]);
    }
    for (float t = 0;; t += engine::Time::DeltaTime()) {
        // The cap at 1 stops a long frame from overshooting the target weights. Halfway through
        // the blend, a wanted layer that began at 0.2 stands at 0.2 + 0.8 * 0.5 = 0.6.
        const float s = std::min(t / LAYER_SWITCH_BLEND, 1.0f);
        for (int i = 0; i < 3; ++i) {
            const float to = kLayers[i] == layer ? 1.0f : 0.0f;
            animator->SetLayerWeight(index[i], from[i] + (to - from[i]) * s);
        }
        if (s >= 1) break;
        co_await engine::NextFrame{};
        // The animator may have gone during the wait, so it is fetched again each frame.
        if (!(animator = _animator.Get())) co_return;
    }
}

void Character::UseSkill() {
    Skill* skill = _skill.Get();
    if (_dead || !skill) return;
    // The event goes out only if the skill reports that it was used.
    if (skill->Use(this)) GameEvents::Raise(SkillUsedEvent(this, skill));
}

void Character::LearnTalent(Talent* talent) {
    if (!talent) return;
    // The three shares are read before the talent is added or raised, because RestoreRatios needs
    // them as they stood before the change.
    const float health = HealthPercent();
    const float shield = ShieldPercent();
    const float armor = ArmorPercent();
    auto held = std::find_if(_talents.begin(), _talents.end(),
                             [&](const TalentWrapper& w) { return w.Talent.Get() == talent; });
    if (held != _talents.end()) {
        // The first learning gives tier 0 and each later one adds a tier up to the maximum. With a
        // maximum of 2, the fourth learning changes nothing.
        if (held->Tier < talent->MaxTier()) ++held->Tier;
    } else {
        _talents.emplace_back(talent, true, 0);
    }
    RestoreRatios(health, shield, armor);
}

void Character::AddGlyph(Glyph& glyph) {
    if (std::find(_glyphs.begin(), _glyphs.end(), &glyph) == _glyphs.end())
        _glyphs.emplace_back(&glyph);
}

void Character::RemoveGlyph(Glyph& glyph) {
    std::erase_if(_glyphs, [&](const engine::Ref<Glyph>& g) { return g.Get() == &glyph; });
}

void Character::TriggerGlyphs(GlyphTrigger trigger) {
    if (_glyphs.empty()) return;
    // A glyph may leave the list while it fires.
    const std::vector<engine::Ref<Glyph>> glyphs = _glyphs;
    // A glyph that leaves the list during this pass still fires if its reference is alive; one
    // that joins waits for the next trigger.
    for (const auto& ref : glyphs)
        if (Glyph* glyph = ref.Get()) glyph->Trigger(trigger);
}

}  // namespace game
