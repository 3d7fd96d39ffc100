#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/rarity.h"

namespace game {

struct RarityColor {
    game::Rarity Rarity = game::Rarity::Common;
    engine::Color Color;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Color", Color);
    }
};

// The colour that marks each rarity in the world and the interface.
class RarityColorTable : public DataTable {
public:
    std::vector<RarityColor> RarityColors;

    // The colour of the last row of that rarity; opaque white when none has it.
    engine::Color GetColor(Rarity rarity) const;

    void Refresh(const RowSource&) override {}

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("RarityColors", RarityColors);
    }
};

}  // namespace game
