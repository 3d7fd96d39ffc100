#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/combat/character.h"

namespace game {

struct CharacterDiedEvent;

// An extra collider of a figure that counts as the figure: hits on it are hits on the character.
class CharacterHitbox : public engine::Component {
public:
    engine::Collider* GetCollider() const { return _collider.Get(); }
    game::Character* Character() const { return _character.Get(); }
    bool Paired() const { return _collider && _character; }
    // Finds the collider on this object and the character up the tree again.
    void Refresh();

    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V&) {}

private:
    void OnDied(const CharacterDiedEvent& e);
    engine::Ref<engine::Collider> _collider;
    engine::Ref<game::Character> _character;
};

}  // namespace game
