#pragma once

#include "engine/reflect/field.h"
#include "game/core/tables/data_table.h"

namespace game {

// Global constants: base values the player manager's modifiers build on, and talent prices.
class GameConfigTable : public DataTable {
public:
    int StartGold = 200;
    int WaponMods = 0;
    int MajorGlyphs = 3;
    int EssenceRevivals = 0;
    int TalentLearnBaseCost = 0;
    int TalentLearnScaleCost = 0;

    // The essence price of a talent tier at a count n (the player's level). Saturates rather than
    // overflowing on extreme authored costs.
    int TalentCost(int n) const;

    void Refresh(const RowSource&) override {}

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("StartGold", StartGold, engine::AtLeast(0));
        v("WaponMods", WaponMods);
        v("MajorGlyphs", MajorGlyphs);
        v("EssenceRevivals", EssenceRevivals, engine::AtLeast(0));
        v("TalentLearnBaseCost", TalentLearnBaseCost, engine::AtLeast(0));
        v("TalentLearnScaleCost", TalentLearnScaleCost, engine::AtLeast(0));
    }
};

}  // namespace game
