/*
 * Declares a table whose quest list RowTable refills from the folder in its path, "Quests" by
 * default.
 */
#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/progression/quest.h"

namespace game {

class QuestsTable : public RowTable<QuestsTable, Quest> {
public:
    std::vector<engine::Ref<Quest>> Quests;
    static constexpr RowsField<QuestsTable, Quest> kRows{"Quests", &QuestsTable::Quests};

    QuestsTable() : RowTable("Quests") {}
};

}  // namespace game
