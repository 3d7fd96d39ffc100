#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/combat/game_effect.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"

namespace game {

// Every effect template, pooled and played by name.
class EffectsTable : public DataTable {
public:
    std::vector<engine::Ref<GameEffect>> GameEffects;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, GameEffects); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("GameEffects", GameEffects);
    }

private:
    std::string _path = "Effects";
};

}  // namespace game
