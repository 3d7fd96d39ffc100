/*
 * Counts how many colliders each character has inside a trigger volume, so that only the first one
 * in reports an entry. Entries are recorded even while the trigger is off, so switching it on does
 * not fire for a character already inside. An exit drops the record once its last collider has
 * left, after which the next entry counts as new.
 */
#include "game/run/player_trigger.h"

#include <algorithm>

#include "game/combat/character.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/player/player_manager.h"

namespace game {

// The pointer aims into _inside and lasts only until the list next changes.
PlayerTrigger::Inside* PlayerTrigger::Find(const Character* character) {
    std::erase_if(_inside, [](const Inside& i) { return !i.character; });
    for (Inside& inside : _inside)
        if (inside.character.Get() == character) return &inside;
    return nullptr;
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    Character* character = Character::FromCollider(&other);
    if (!character) return;
    Inside* inside = Find(character);
    if (inside) {
        ++inside->colliders;
        return;
    }
    _inside.push_back({character, 1});
    if (!_active) return;
    GameEvents::Raise(PlayerTriggerEnteredEvent(this, character));
    const PlayerManager* player = Game::Player();
    if (!player || !player->IsPlayerCharacter(character)) return;
    // A copy: a callback may load the next stage, which destroys this trigger.
    std::vector<Callback> callbacks = _onPlayerEnter;
    for (const Callback& callback : callbacks) callback();
}

void PlayerTrigger::OnTriggerExit(engine::Collider& other) {
    Character* character = Character::FromCollider(&other);
    Inside* inside = character ? Find(character) : nullptr;
    if (!inside || --inside->colliders > 0) return;
    std::erase_if(_inside, [character](const Inside& i) { return i.character.Get() == character; });
}

}  // namespace game
