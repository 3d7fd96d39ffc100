/*
 * Scans the whole colour list without an early exit, so later duplicates override earlier ones.
 */
#include "game/core/tables/rarity_color_table.h"

namespace game {

engine::Color RarityColorTable::GetColor(Rarity rarity) const {
    engine::Color color{1, 1, 1, 1};
    for (const RarityColor& row : RarityColors)
        if (row.Rarity == rarity) color = row.Color;
    return color;
}

}  // namespace game
