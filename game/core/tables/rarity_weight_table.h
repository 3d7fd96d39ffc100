#pragma once

#include <vector>

#include "engine/reflect/field.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/rarity.h"

namespace game {

// Weight is authored; Sum (the running total up to this row) and Chance (Weight / total) are
// computed by the table's refresh and shipped with it.
struct RarityWeight {
    game::Rarity Rarity = game::Rarity::Common;
    float Weight = 0;
    float Sum = 0;
    float Chance = 0;

    template <class V>
    void Visit(V& v) {
        v("Rarity", Rarity);
        v("Weight", Weight, engine::AtLeast(0));
        v("Sum", Sum);
        v("Chance", Chance);
    }
};

// How likely each rarity is when loot is made.
class RarityWeightTable : public DataTable {
public:
    std::vector<RarityWeight> RarityWeights;

    // Recomputes the running sums, the chances and the total.
    void Refresh(const RowSource&) override { Recompute(); }
    void Recompute();
    float Total() const { return _result; }

    // A rarity by weight, drawn from the shared generator.
    Rarity Roll() const;
    // The rarity of the first weighted row whose Sum reaches r (r in [0, Total()]); Common when
    // none does.
    Rarity RarityAt(float r) const;
    // One step up for Common to Epic; Legendary and Cursed stay as they are.
    static Rarity Upgrade(Rarity rarity);

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("RarityWeights", RarityWeights);
        v("_result", _result);
    }

private:
    float _result = 0;
};

}  // namespace game
