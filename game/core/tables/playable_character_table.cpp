/*
 * Finds rows of the character table by index, by address or by name, with the first row as the
 * fallback for an unknown character.
 */
#include "game/core/tables/playable_character_table.h"

#include "game/core/tables/clamp_index.h"

namespace game {

const PlayableCharacter& PlayableCharacterTable::GetByIndex(int index) const {
    return PlayableCharacters[ClampIndex(index, PlayableCharacters.size(),
                                         "PlayableCharacterTable")];
}

int PlayableCharacterTable::IndexOf(const PlayableCharacter& row) const {
    // Compares addresses, so a copy of row 2 gives 0, just as row 0 itself does.
    for (size_t i = 0; i < PlayableCharacters.size(); ++i)
        if (&PlayableCharacters[i] == &row) return static_cast<int>(i);
    return 0;
}

const PlayableCharacter& PlayableCharacterTable::GetByCharacter(const Character& character) const {
    for (const PlayableCharacter& row : PlayableCharacters)
        if (row.Name == character.Name) return row;
    return GetByIndex(0);
}

}  // namespace game
