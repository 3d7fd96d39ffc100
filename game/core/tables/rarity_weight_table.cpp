#include "game/core/tables/rarity_weight_table.h"

#include "engine/core/random.h"

namespace game {

void RarityWeightTable::Recompute() {
    _result = 0;
    for (RarityWeight& row : RarityWeights) {
        _result += row.Weight;
        row.Sum = _result;
    }
    // A table of zero weights has no chances rather than dividing by zero (a NaN would not even
    // survive the trip through the table's file).
    for (RarityWeight& row : RarityWeights) row.Chance = _result != 0 ? row.Weight / _result : 0;
}

Rarity RarityWeightTable::Roll() const {
    return RarityAt(engine::Random::ValueInclusive() * _result);
}

Rarity RarityWeightTable::RarityAt(float r) const {
    // A row without weight is never picked, not even by a draw of exactly 0.
    for (const RarityWeight& row : RarityWeights)
        if (row.Weight > 0 && row.Sum >= r) return row.Rarity;
    return Rarity::Common;
}

Rarity RarityWeightTable::Upgrade(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return Rarity::Uncommon;
        case Rarity::Uncommon:
            return Rarity::Rare;
        case Rarity::Rare:
            return Rarity::Epic;
        case Rarity::Epic:
            return Rarity::Legendary;
        case Rarity::Legendary:
        case Rarity::Cursed:
            break;
    }
    return rarity;
}

}  // namespace game
