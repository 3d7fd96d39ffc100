/*
 * Ties an extra collider to the character above it in the tree. Awake looks both up and starts
 * listening for deaths. OnDied then switches the collider off, and OnDestroy ends the listening.
 */
#include "game/combat/character_hitbox.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

void CharacterHitbox::Refresh() {
    _collider = GetComponent<engine::Collider>();
    _character = Owner().GetComponentInParent<game::Character>();
}

void CharacterHitbox::Awake() {
    Refresh();
    GameEvents::Subscribe<CharacterDiedEvent>(this, &CharacterHitbox::OnDied);
}

void CharacterHitbox::OnDestroy() {
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &CharacterHitbox::OnDied);
}

void CharacterHitbox::OnDied(const CharacterDiedEvent& e) {
    // Deaths of other characters arrive here too. A character that can be resurrected keeps its
    // collider enabled.
    if (e.Character != _character.Get() || e.Character->CanBeRessurected) return;
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

}  // namespace game
