#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "game/core/tables/rarity.h"
#include "game/progression/quest.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Character;

// Anything the player can take or use in the world: weapons, glyphs, chests, consumables and
// merchants. Name and Description are localisation keys; Icon is a sprite. Lying in the world its
// collider is on and its view shown; held by a character it is a child of the character's object,
// collider off and view hidden. Each kind decides what equipping means for it.
class Item : public engine::Component {
public:
    // The glow of each rarity, in Rarity order: effect templates under their folder.
    static constexpr std::array<const char*, 6> RARITY_GLOW_VFX = {
        "VFX/VFX_RarityGlowCommon", "VFX/VFX_RarityGlowUncommon",  "VFX/VFX_RarityGlowRare",
        "VFX/VFX_RarityGlowEpic",   "VFX/VFX_RarityGlowLegendary", "VFX/VFX_RarityGlowCursed"};

    std::string Icon;
    std::string Name;
    std::string Description;
    game::Rarity Rarity = game::Rarity::Common;

    // The character that holds the item, or null.
    game::Character* Character() const;
    engine::SceneObject* ItemView() const { return _itemView.Get(); }

    bool Locked() const { return _locked; }
    void SetLocked(bool locked);
    // Unlocked and its quests complete; a refusal tells the player why.
    bool RequirementsMet() const;

    virtual void OnLockedChanged() {}
    // The collider, which the reach of a player finds.
    virtual void Enable();
    virtual void Disable();
    virtual void Equip(game::Character& owner);
    // Back into the world: the loot manager throws it from where its character stands.
    virtual void Unequip();

    // Its collider is on: a player's reach can find it.
    bool Takeable() const;

    void ResetTransform();
    // The item as kind T, or null when it is not one.
    template <class T>
    T* Is() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* Is() const {
        return dynamic_cast<const T*>(this);
    }

    // Made, it is locked as authored; started, it shows its lock and glows by its rarity.
    void Awake() override;
    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon, engine::kNotRequired);
        v("Name", Name);
        v("Description", Description);
        v("Rarity", Rarity);
        v("_requiredUnlock", _requiredUnlock);
        v("_requiredQuests", _requiredQuests, engine::kNotRequired);
        v("ItemView", _itemView, engine::kNotRequired);
        v("Locked", _locked, engine::kRuntime);
    }

protected:
    void SetColliderEnabled(bool enabled);
    void ShowView(bool shown);
    // A character's pick that is no longer held: forgets it.
    void ForgetCharacter() { _character = nullptr; }
    void RememberCharacter(game::Character& owner);

private:
    engine::Collider* FindCollider() const;

    bool _requiredUnlock = false;
    std::vector<engine::Ref<Quest>> _requiredQuests;
    engine::Ref<engine::SceneObject> _itemView;
    bool _locked = false;
    engine::Ref<game::Character> _character;
    mutable engine::Ref<engine::Collider> _collider;
    mutable bool _colliderSearched = false;
};

}  // namespace game
