#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/loot/item.h"

namespace game {

// One offer of a merchant: the item handed over, its price in gold and how many are left. An
// entry with more than one keeps one item, taken back after each sale.
struct MerchantItem {
    engine::Ref<game::Item> Item;
    int Cost = 0;
    int Stock = 1;

    MerchantItem() = default;
    MerchantItem(game::Item* item, int cost, int stock) : Item(item), Cost(cost), Stock(stock) {}

    template <class V>
    void Visit(V& v) {
        v("Item", Item);
        v("Cost", Cost, engine::Count());
        v("Stock", Stock, engine::Count());
    }
};

// An item that sells: taken the first time it builds its stock (its fixed offers, then weapons
// and minor glyphs priced by the stage), and every time it opens the merchant window on it.
class Merchant : public Item {
public:
    void Equip(game::Character& owner) override;
    void CreateItemsStock();
    bool StockCreated() const { return _stockCreated; }
    const std::vector<MerchantItem>& Stock() const { return _stock; }
    // A price rising with the stage index.
    int StageCost(int baseCost) const;
    // Hands the entry's item to the player as a pick-up would and takes the price: refused, with
    // nothing paid and the item kept, when it is sold out, too dear, or the player cannot take it.
    bool Buy(size_t index);

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_consumables", _consumables);
        v("_weaponCost", _weaponCost, engine::Count());
        v("_weaponAmount", _weaponAmount, engine::Count());
        v("_glyphCost", _glyphCost, engine::Count());
        v("_glyphAmount", _glyphAmount, engine::Count());
        v("_stageCostScale", _stageCostScale);
        v("StockList", _stock, engine::kRuntime);
        v("StockCreated", _stockCreated, engine::kRuntime);
    }

private:
    void Keep(game::Item& item);

    std::vector<MerchantItem> _consumables;
    int _weaponCost = 100;
    int _weaponAmount = 2;
    int _glyphCost = 100;
    int _glyphAmount = 2;
    float _stageCostScale = 0.5f;
    std::vector<MerchantItem> _stock;
    bool _stockCreated = false;
};

}  // namespace game
