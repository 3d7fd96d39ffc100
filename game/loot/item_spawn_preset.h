#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/loot/item.h"

namespace game {

// One item of a preset with the range of its base count.
struct ItemSpawn {
    engine::Ref<game::Item> Item;
    float Min = 0;
    float Max = 0;

    template <class V>
    void Visit(V& v) {
        v("Item", Item);
        v("Min", Min, engine::Count());
        v("Max", Max, engine::Count());
    }
};

// A named set of items that stages and chests roll; found by its asset name.
class ItemSpawnPreset : public engine::Asset {
public:
    std::vector<ItemSpawn> ItemSpawns;

    template <class V>
    void Visit(V& v) {
        v("ItemSpawns", ItemSpawns);
    }
};

}  // namespace game
