#pragma once

namespace game {

// How rare an item or a weapon mod is. Values are stored in content and save files.
enum class Rarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Cursed = 5 };

}  // namespace game
