#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/progression/talent.h"

namespace game {

// Every talent of the permanent tree; a character's own (non-unique) table lists what it can draw
// in a run.
class TalentsTable : public RowTable<TalentsTable, Talent> {
public:
    std::vector<engine::Ref<Talent>> Talents;
    static constexpr RowsField<TalentsTable, Talent> kRows{"Talents", &TalentsTable::Talents};

    TalentsTable() : RowTable("Talents") {}
};

}  // namespace game
