/*
 * Turns a character's death into loot. It listens for deaths from Awake until OnDestroy, ignores
 * those of other characters, and has the loot manager drop the table at the body socket.
 */
#include "game/combat/character_drop.h"

#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"

namespace game {

void CharacterDrop::Awake() {
    if (!_character) _character = GetComponent<Character>();
    GameEvents::Subscribe<CharacterDiedEvent>(this, &CharacterDrop::OnDied);
}

void CharacterDrop::OnDestroy() {
    GameEvents::Unsubscribe<CharacterDiedEvent>(this, &CharacterDrop::OnDied);
}

void CharacterDrop::OnDied(const CharacterDiedEvent& e) {
    Character* character = _character.Get();
    DropTable* table = _dropTable.Get();
    // An event without a character would equal an unset reference, so the match alone isn't
    // enough.
    if (e.Character != character || !character || !table) return;
    if (LootManager* loot = Game::Loot()) loot->Drop(character->BodySocket(), *table);
}

}  // namespace game
