/*
 * Runs a shop whose stock consists of real item objects, kept inactive under the merchant until
 * they are sold. The stock is made when the merchant is first used and then kept, so later visits
 * show what is left. A sale hands the item over first and takes the gold only once the player has
 * accepted it.
 */
#include "game/loot/merchant.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/weapon.h"
#include "game/core/chance_to_count.h"
#include "game/loot/loot_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/merchant_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"
#include "game/run/stage_manager.h"

namespace game {

void Merchant::Equip(game::Character&) {
    // The flag decides, not the size of the stock: one that came out empty is not rolled again.
    if (!_stockCreated) {
        CreateItemsStock();
        _stockCreated = true;
    }
    if (UIManager* ui = Game::UI()) ui->OpenWindow<MerchantWindow>(MerchantWindowArgs(this));
}

// With a base of 100, a scale of 0.5 and stage 3 the cost is 100 + 0.5 * 300 = 250. Without a
// stage manager it is the base cost.
int Merchant::StageCost(int baseCost) const {
    const StageManager* stage = Game::Stage();
    const float current = stage ? static_cast<float>(stage->CurrentStage()) : 0.0f;
    const float base = static_cast<float>(baseCost);
    return static_cast<int>(BoundedCount(std::trunc(base + _stageCostScale * (current * base))));
}

void Merchant::CreateItemsStock() {
    _stock.clear();
    for (const MerchantItem& offer : _consumables) {
        const game::Item* original = offer.Item.Get();
        engine::SceneObject* copy = original ? engine::Instantiate(original->Owner()) : nullptr;
        // One copy stands for the whole count of the offer, at its unscaled cost.
        if (auto* item = copy ? copy->GetComponent<game::Item>() : nullptr)
            _stock.emplace_back(item, offer.Cost, offer.Stock);
    }
    if (LootManager* loot = Game::Loot()) {
        for (Weapon* weapon : loot->CreateWeapons(_weaponAmount))
            _stock.emplace_back(weapon, StageCost(_weaponCost), 1);
        for (Glyph* glyph : loot->CreateGlyphs(_glyphAmount, false))
            _stock.emplace_back(glyph, StageCost(_glyphCost), 1);
    }
    for (const MerchantItem& entry : _stock)
        if (game::Item* item = entry.Item.Get()) Keep(*item);
}

void Merchant::Keep(game::Item& item) {
    item.Owner().SetActive(false);
    item.Owner().SetParent(&Owner(), false);
    item.ResetTransform();
}

bool Merchant::Buy(size_t index) {
    if (index >= _stock.size()) return false;
    MerchantItem& entry = _stock[index];
    PlayerManager* player = Game::Player();
    game::Item* item = entry.Item.Get();
    if (!player || !item || entry.Stock < 1 || !player->HasGold(entry.Cost)) return false;
    // Equip gets a detached, active item; if it refuses, Keep undoes both steps, and neither gold
    // nor stock has changed.
    item->Owner().SetParent(nullptr);
    item->Owner().SetActive(true);
    if (!player->Equip(item)) {
        Keep(*item);
        return false;
    }
    player->ClaimGold(entry.Cost);
    --entry.Stock;
    // A consumable used up comes back for the next sale.
    if (entry.Stock > 0 && !item->Character()) Keep(*item);
    return true;
}

}  // namespace game
