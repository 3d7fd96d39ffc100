/*
 * Moves an item between the world and a character, and keeps its lock, collider and view in step.
 * Equip remembers the character, hides the item and attaches it; Unequip undoes this and hands the
 * item to the loot manager to be thrown. Awake sets the lock, and Start then reports it and adds
 * the rarity glow.
 */
#include "game/loot/item.h"

#include <string_view>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/character.h"
#include "game/loot/loot_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest_manager.h"

namespace game {
namespace {

// The glow effects are templates named as the last part of their resource path.
std::string_view TemplateName(std::string_view path) {
    // "VFX/VFX_RarityGlowRare" gives "VFX_RarityGlowRare"; a path without a slash is returned
    // whole.
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

game::Character* Item::Character() const {
    return _character.Get();
}

void Item::RememberCharacter(game::Character& owner) {
    _character = &owner;
}

void Item::SetLocked(bool locked) {
    _locked = locked;
    // Called even when the value is the same, so overrides must bear repeated calls.
    OnLockedChanged();
}

bool Item::RequirementsMet() const {
    // The lock is tested first, so a locked item gives its own notice and the quests are not
    // looked at.
    if (_locked) {
        if (UIManager* ui = Game::UI()) ui->ShowNotification("@LOCKED", NotificationType::Info);
        return false;
    }
    return QuestManager::RequirementsMet(_requiredQuests, true);
}

void Item::Awake() {
    _locked = _requiredUnlock;
}

void Item::Start() {
    OnLockedChanged();
    engine::SceneObject* view = _itemView.Get();
    if (!view) return;
    const auto rarity = static_cast<size_t>(Rarity);
    // A rarity beyond the table gets no glow instead of reading past its end.
    if (rarity >= RARITY_GLOW_VFX.size()) return;
    const std::string name(TemplateName(RARITY_GLOW_VFX[rarity]));
    const engine::SceneObject* glow = engine::Content::Current().FindTemplate(name);
    if (!glow) return;
    // Only a look: the state hash leaves its particles out.
    if (engine::SceneObject* copy = engine::Instantiate(*glow, view)) copy->SetPresentation(true);
}

engine::Collider* Item::FindCollider() const {
    // Searches once and remembers a miss too, so a collider added after the first call is not
    // found.
    if (!_colliderSearched) {
        _colliderSearched = true;
        _collider = GetComponent<engine::Collider>();
    }
    return _collider.Get();
}

bool Item::Takeable() const {
    const engine::Collider* collider = FindCollider();
    return collider && collider->Enabled();
}

void Item::SetColliderEnabled(bool enabled) {
    if (engine::Collider* collider = FindCollider()) collider->SetEnabled(enabled);
}

void Item::ShowView(bool shown) {
    if (engine::SceneObject* view = _itemView.Get()) view->SetActive(shown);
}

void Item::Enable() {
    SetColliderEnabled(true);
}

void Item::Disable() {
    SetColliderEnabled(false);
}

void Item::Equip(game::Character& owner) {
    RememberCharacter(owner);
    SetColliderEnabled(false);
    ShowView(false);
    // An item on the character's own object, or already below it, keeps its place in the
    // hierarchy.
    if (&Owner() != &owner.Owner() && !Owner().IsChildOf(&owner.Owner()))
        Owner().SetParent(&owner.Owner());
}

void Item::Unequip() {
    // Read before _character is cleared, as both the detaching and the throw need it.
    game::Character* owner = _character.Get();
    SetColliderEnabled(true);
    ShowView(true);
    if (owner && Owner().IsChildOf(&owner->Owner())) {
        // Into the stage the character stands in, not whatever scene keeps the character.
        Owner().SetParent(nullptr);
        engine::World& world = engine::World::Current();
        if (engine::Scene* stage = world.ActiveScene(); stage && Owner().Root() == &Owner())
            world.MoveToScene(&Owner(), stage);
    }
    _character = nullptr;
    // Without a character the item is still shown and takeable, but there is no point to throw it
    // from.
    if (!owner) return;
    if (LootManager* loot = Game::Loot()) loot->Throw(owner->BodySocket(), this);
}

void Item::ResetTransform() {
    Owner().SetLocalPosition(engine::Vec3(0));
    Owner().SetLocalRotation(engine::kIdentity);
    Owner().SetLocalScale(engine::Vec3(1));
}

}  // namespace game
