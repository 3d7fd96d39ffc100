#pragma once

#include "engine/reflect/enum_names.h"

namespace game {

// How rare an item or a weapon mod is. Values are stored in content and save files.
enum class Rarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Cursed = 5 };
constexpr std::array<engine::EnumName<Rarity>, 6> EnumNames(Rarity) {
    return {{{Rarity::Common, "Common"},
             {Rarity::Uncommon, "Uncommon"},
             {Rarity::Rare, "Rare"},
             {Rarity::Epic, "Epic"},
             {Rarity::Legendary, "Legendary"},
             {Rarity::Cursed, "Cursed"}}};
}

}  // namespace game
