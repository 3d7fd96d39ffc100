#pragma once

#include <vector>

#include "game/combat/game_effect.h"
#include "game/core/tables/row_table.h"

namespace game {

// Every effect template, pooled and played by name.
class EffectsTable : public RowTable<EffectsTable, GameEffect> {
public:
    std::vector<engine::Ref<GameEffect>> GameEffects;
    static constexpr RowsField<EffectsTable, GameEffect> kRows{"GameEffects",
                                                               &EffectsTable::GameEffects};

    EffectsTable() : RowTable("Effects") {}
};

}  // namespace game
