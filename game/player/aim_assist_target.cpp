/*
 * Tracks one point on a character and how far it shifts between fixed steps, and goes inactive
 * when that character's death event arrives. Awake looks up the character and seeds the last
 * position, which FixedUpdate then compares with the current one.
 */
#include "game/player/aim_assist_target.h"

#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

engine::Vec3 AimAssistTarget::Socket() const {
    const engine::SceneObject* reference = _socket.Get();
    return (reference ? *reference : Owner()).TransformPoint(_offset);
}

game::Character* AimAssistTarget::Character() const {
    return _character.Get();
}

void AimAssistTarget::Awake() {
    _character = Owner().GetComponent<game::Character>();
    // Seeded here so that the first step measures from the real position and not from the world
    // origin.
    _lastSocket = Socket();
    GameEvents::Subscribe<CharacterDiedEvent>(this, &AimAssistTarget::OnCharacterDied);
}

void AimAssistTarget::OnDestroy() {
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &AimAssistTarget::OnCharacterDied);
}

void AimAssistTarget::OnCharacterDied(const CharacterDiedEvent& e) {
    if (e.Character && e.Character == _character.Get()) _active = false;
}

void AimAssistTarget::FixedUpdate() {
    if (!_character || !_active) return;
    const engine::Vec3 socket = Socket();
    _movement = _lastSocket - socket;
    _lastSocket = socket;
}

}  // namespace game
