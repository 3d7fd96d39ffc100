#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/progression/quest.h"

namespace game {

class QuestsTable : public DataTable {
public:
    std::vector<engine::Ref<Quest>> Quests;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Quests); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Quests", Quests);
    }

private:
    std::string _path = "Quests";
};

}  // namespace game
