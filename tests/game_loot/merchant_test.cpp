#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/loot/consumable.h"
#include "game/loot/merchant.h"
#include "game/persistence/profile_manager.h"
#include "game/presentation/merchant_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

using engine::Json;

class MerchantTest : public LootTest {
protected:
    MerchantTest() {
        weapons->Weapons = {WeaponTemplate("W_A", Rarity::Rare), WeaponTemplate("W_B")};
        glyphs->Glyphs = {GlyphTemplate("G_Minor", false), GlyphTemplate("G_Major", true)};
    }

    // A merchant within the hero's reach selling what the test lists first, then weapons and a
    // minor glyph.
    Merchant* Place(Json consumables, int weaponCost = 100, float scale = 0.5f, int weapons = 2,
                    int glyphs = 1) {
        engine::SceneObject* o =
            Build({{"name", "Merchant"},
                   {"position", {0, 0, 2}},
                   {"components",
                    {{{"type", "SphereCollider"}, {"_radius", 1}, {"_isTrigger", true}},
                     {{"type", "Merchant"},
                      {"Name", "@MERCHANT"},
                      {"_consumables", consumables},
                      {"_weaponCost", weaponCost},
                      {"_weaponAmount", weapons},
                      {"_glyphCost", 50},
                      {"_glyphAmount", glyphs},
                      {"_stageCostScale", scale}}}}});
        return o->GetComponent<Merchant>();
    }
    void Interact() {
        script.Trigger(engine::InputAction::Interact);
        StepSeconds(0.1);
    }
    MerchantWindow* Window() const { return Game::UI()->Find<MerchantWindow>(); }
    // A finger's tap on a slot or a button of the shown window.
    bool TapSlot(size_t i) { return engine::UIPointer::Tap(Window()->Views()[i]->Owner()); }
    bool TapBuy() { return engine::UIPointer::Tap(Window()->BuyButton()->Owner()); }
};

struct Price {
    int cost;
    float scale;
    int stage;
    int expected;
};

class MerchantPrices : public MerchantTest, public testing::WithParamInterface<Price> {};

// Weapons and glyphs cost more the further the run is: base + scale x (stage x base), truncated.
TEST_P(MerchantPrices, WeaponPricesRiseWithTheStage) {
    const Price p = GetParam();
    Install(p.stage);
    Hero();
    Merchant* merchant = Place(Json::array(), p.cost, p.scale);
    merchant->CreateItemsStock();
    ASSERT_EQ(merchant->Stock().size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(merchant->Stock()[i].Cost, p.expected);
        EXPECT_EQ(merchant->Stock()[i].Stock, 1);
        EXPECT_TRUE(merchant->Stock()[i].Item->Is<Weapon>());
    }
    EXPECT_EQ(merchant->Stock()[2].Cost, static_cast<int>(50 + p.scale * p.stage * 50));
}

INSTANTIATE_TEST_SUITE_P(Stages, MerchantPrices,
                         testing::Values(Price{100, 0.5f, 4, 300}, Price{100, 0.5f, 0, 100},
                                         Price{120, 0.25f, 1, 150}, Price{99, 0.3f, 2, 158}));

// Taken, the merchant stocks once and shows its wares; the taps of a finger select and buy. An
// offer of two is sold twice, the same potion each time; sold out, its slot shows the lock and
// buying is off.
TEST_F(MerchantTest, TheWindowSellsWhatIsInStockAndLocksWhatIsSoldOut) {
    Install();
    Character* hero = Hero();
    Merchant* merchant = Place(Json::array({{{"Item", "CON_Health"}, {"Cost", 40}, {"Stock", 2}}}));
    const engine::SceneObject* potion = engine::Content::Current().FindTemplate("CON_Health");
    StepSeconds(0.3);
    Interact();
    ASSERT_TRUE(Window()->Active());
    ASSERT_EQ(merchant->Stock().size(), 4u);
    const Item* stocked = merchant->Stock()[0].Item.Get();
    EXPECT_NE(&stocked->Owner(), potion) << "a copy of the offer";
    EXPECT_FALSE(stocked->Owner().ActiveSelf());
    EXPECT_EQ(stocked->Owner().Parent(), &merchant->Owner());
    for (size_t i = 0; i < Window()->Views().size(); ++i)
        EXPECT_EQ(Window()->Views()[i]->Owner().ActiveSelf(), i < 4) << i;
    EXPECT_EQ(Window()->Selected(), 0) << "the first slot";

    // Taken again, the same stock.
    Window()->Close();
    StepSeconds(0.2);
    Interact();
    ASSERT_TRUE(Window()->Active());
    EXPECT_EQ(merchant->Stock()[0].Item.Get(), stocked);

    const int gold = player->Gold();
    for (int sale = 0; sale < 2; ++sale) {
        hero->SetHealth(20);
        ASSERT_TRUE(TapBuy()) << sale;
        EXPECT_FLOAT_EQ(hero->Health(), 20 + 0.5f * hero->ModedMaxHealth());
        EXPECT_EQ(merchant->Stock()[0].Item.Get(), stocked);
        EXPECT_FALSE(stocked->Owner().ActiveSelf()) << "used up";
        // Taken back while more are in stock.
        EXPECT_EQ(stocked->Owner().Parent() == &merchant->Owner(), sale == 0);
    }
    EXPECT_EQ(player->Gold(), gold - 80);
    EXPECT_EQ(merchant->Stock()[0].Stock, 0);
    EXPECT_TRUE(Window()->Views()[0]->Locked());
    EXPECT_FALSE(Window()->BuyButton()->Button()->Interactable());
    EXPECT_FALSE(Window()->CanBuy());

    // The weapon's slot, chosen by a tap, shows its name and price; bought, it is in the hand.
    ASSERT_TRUE(TapSlot(1));
    EXPECT_EQ(Window()->Selected(), 1);
    Weapon* weapon = merchant->Stock()[1].Item->Is<Weapon>();
    auto text = [](const engine::Text* t) { return t ? t->GetText() : std::string(); };
    EXPECT_EQ(text(Window()->Owner().Find("Container/ItemName")->GetComponent<engine::Text>()),
              weapon->Name);
    ASSERT_TRUE(TapBuy());
    EXPECT_EQ(hero->ActiveWeapon(), weapon);
    EXPECT_EQ(player->Gold(), gold - 80 - 100);
}

// Refused, a purchase pays nothing: an item locked, not enough gold, sold out, an item gated by
// an unfinished quest. Gold, stock and the run's and profile's gold totals stay as they were, and
// the item goes back to the merchant, out of sight.
TEST_F(MerchantTest, ARefusedPurchaseLeavesGoldStockAndTotalsAsTheyWere) {
    auto* quest = AddAsset<Quest>("Q_Shop", "Quest");
    quest->Name.Key = "@Q_SHOP";
    quest->RequiredAmount = 1;
    quests->Quests = {quest};
    Weapon* gated = WeaponTemplate("W_Gated", Rarity::Common, {{"_requiredQuests", {"Q_Shop"}}});
    weapons->Weapons = {gated};
    glyphs->Glyphs.clear();
    Install();
    Character* hero = Hero();
    Merchant* merchant = Place(Json::array({{{"Item", "CON_Health"}, {"Cost", 10}, {"Stock", 3}},
                                            {{"Item", "CON_Health"}, {"Cost", 1000}, {"Stock", 3}},
                                            {{"Item", "CON_Health"}, {"Cost", 10}, {"Stock", 0}}}),
                               10, 0, 1, 0);
    Game::Profile()->SetTotalGold(123);
    hero->SetHealth(20);
    StepSeconds(0.3);
    Interact();
    ASSERT_TRUE(Window()->Active());
    ASSERT_EQ(merchant->Stock().size(), 4u);
    merchant->Stock()[0].Item->SetLocked(true);
    const int gold = player->Gold();
    const int session = player->SessionGold();
    for (size_t slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const MerchantItem before = merchant->Stock()[slot];
        ASSERT_TRUE(TapSlot(slot));
        TapBuy();
        EXPECT_FALSE(merchant->Buy(slot)) << "nor when asked directly";
        EXPECT_EQ(player->Gold(), gold);
        EXPECT_EQ(player->SessionGold(), session);
        EXPECT_EQ(Game::Profile()->TotalGold(), 123);
        EXPECT_EQ(merchant->Stock()[slot].Stock, before.Stock);
        const Item* item = before.Item.Get();
        EXPECT_EQ(item->Owner().Parent(), &merchant->Owner());
        EXPECT_FALSE(item->Owner().ActiveSelf());
        EXPECT_FLOAT_EQ(hero->Health(), 20);
    }
    // Too dear or sold out: the button says so before anything is tried.
    for (size_t slot : {1, 2}) {
        ASSERT_TRUE(TapSlot(slot));
        EXPECT_FALSE(Window()->BuyButton()->Button()->Interactable()) << slot;
        EXPECT_TRUE(Window()->Owner().Find("Container/CannotBuy")->ActiveSelf()) << slot;
    }
    ASSERT_TRUE(TapSlot(0));
    EXPECT_TRUE(Window()->BuyButton()->Button()->Interactable()) << "its lock is the item's own";
}

}  // namespace
}  // namespace game::test
