/*
 * Narrows game-wide events down to those of one character. Awake finds the character and adds a
 * handler for each event type; a handler asks Mine whether the event concerns that character and,
 * if so, passes the moment to OnCharacterEvent, which derived classes implement. A derived class
 * that overrides Awake must call this one, or it receives no events.
 */
#include "game/combat/character_event_listener.h"

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"

namespace game {

void CharacterEventListener::Awake() {
    if (!_character) _character = Owner().GetComponentInParent<Character>();
    // A repeated Awake must not add the handlers again, or each event would be handed on twice.
    if (!_listeners.Empty()) return;
    _listeners.Add(this, &CharacterEventListener::OnSpawned);
    _listeners.Add(this, &CharacterEventListener::OnDied);
    _listeners.Add(this, &CharacterEventListener::OnRevived);
    _listeners.Add(this, &CharacterEventListener::OnDashStarted);
    _listeners.Add(this, &CharacterEventListener::OnDashEnded);
    _listeners.Add(this, &CharacterEventListener::OnHit);
    _listeners.Add(this, &CharacterEventListener::OnEquipped);
    _listeners.Add(this, &CharacterEventListener::OnAnimation);
}

void CharacterEventListener::OnDestroy() {
    _listeners.Release();
}

bool CharacterEventListener::Mine(const Character* character) const {
    // Without the null check, an event with no character would match a listener that has none
    // either.
    return character && character == _character.Get();
}

void CharacterEventListener::OnSpawned(const CharacterSpawnedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::Spawn, {});
}
void CharacterEventListener::OnDied(const CharacterDiedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::Death, {});
}
void CharacterEventListener::OnRevived(const CharacterRevivedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::Revival, {});
}
void CharacterEventListener::OnDashStarted(const DashStartedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::DashStart, {});
}
void CharacterEventListener::OnDashEnded(const DashEndedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::DashEnd, {});
}
void CharacterEventListener::OnHit(const CharacterHitEvent& e) {
    // The hit belongs to the character that was struck, so the target is compared.
    if (Mine(e.Target)) OnCharacterEvent(CharacterEffectEvent::Hit, {});
}
void CharacterEventListener::OnEquipped(const ItemEquippedEvent& e) {
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::Equip, {});
}
void CharacterEventListener::OnAnimation(const CharacterAnimationEvent& e) {
    // The one handler that passes a name on; bindings of animation events are told apart by it.
    if (Mine(e.Character)) OnCharacterEvent(CharacterEffectEvent::AnimationEvent, e.Text);
}

}  // namespace game
