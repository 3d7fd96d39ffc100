#pragma once

#include <vector>

#include "game/combat/character.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/playable_character.h"

namespace game {

// The characters of the selection screen, in order; the profile saves the choice by index.
class PlayableCharacterTable : public DataTable {
public:
    std::vector<PlayableCharacter> PlayableCharacters;

    // The row at index clamped into the table; throws on an empty table.
    const PlayableCharacter& GetByIndex(int index) const;
    // The index of a row of this table (the same row, not an equal copy); 0 for any other.
    int IndexOf(const PlayableCharacter& row) const;
    // The first row named like the character, else the first row; throws on an empty table.
    const PlayableCharacter& GetByCharacter(const Character& character) const;

    void Refresh(const RowSource&) override {}

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("PlayableCharacters", PlayableCharacters);
    }
};

}  // namespace game
