#pragma once

#include <vector>

#include "game/core/tables/difficulty.h"
#include "game/core/tables/row_table.h"

namespace game {

// The difficulties in menu order; profile and run save a difficulty by its index here.
class DifficultiesTable : public RowTable<DifficultiesTable, Difficulty> {
public:
    std::vector<engine::Ref<Difficulty>> Difficulties;
    static constexpr RowsField<DifficultiesTable, Difficulty> kRows{
        "Difficulties", &DifficultiesTable::Difficulties};

    DifficultiesTable() : RowTable("Difficulties") {}

    // The row at index clamped into the table; throws on an empty table.
    Difficulty* GetByIndex(int index) const;
    // 0 for a difficulty not in the table, so a saved choice that no longer exists falls back to
    // the first one.
    int IndexOf(const Difficulty* difficulty) const;
};

}  // namespace game
