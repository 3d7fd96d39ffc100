#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/loot/item_container.h"
#include "game/persistence/profile_manager.h"
#include "game/progression/quest.h"
#include "game/progression/quest_manager.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

using engine::Vec3;

class Items : public LootTest {
protected:
    // What a stage load does to the stage being left: the loading event, then the unload.
    void LeaveStage() {
        GameEvents::Raise(SceneLoadingEvent("S_Next"));
        engine::Scene* next = world.CreateScene("S_Next");
        world.SetActiveScene(next);
        world.UnloadScene(stage);
        world.StepFrames(2);
        stage = next;
    }
};

// The pool outlives every stage: a stage that goes takes no pooled pickup with it, only puts them
// out of use. An item still in its container goes with the stage it was thrown in, and one let go
// lies in that stage, never in the kept scene of the pool.
TEST_F(Items, PickupsOutliveTheStageAndThrownItemsBelongToIt) {
    weapons->Weapons = {WeaponTemplate("W_Gun")};
    Install();
    DropTable table;
    table.GoldChance = 1;
    table.GoldAmount = engine::Vec2(3, 3);
    table.WeaponChance = 1;
    loot->Drop(Vec3(10, 1, 0), table);
    ASSERT_EQ(Active<ItemContainer>().size(), 1u);
    ItemContainer* container = Active<ItemContainer>()[0];
    const engine::Ref<Weapon> inFlight = container->Owner().GetComponentInChildren<Weapon>();
    ASSERT_TRUE(inFlight);

    LeaveStage();
    EXPECT_FALSE(inFlight) << "it went with the stage it was thrown in";
    EXPECT_EQ(loot->Pooled<Gold>().size(), 3u) << "none destroyed";
    for (const Gold* coin : loot->Pooled<Gold>()) EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_FALSE(container->Owner().ActiveSelf());
    EXPECT_FALSE(container->Releasing());

    // In the next stage, the same pickups are used again, and an item let go lies in the stage.
    loot->Drop(Vec3(10, 1, 0), table);
    EXPECT_EQ(loot->PooledCount<Gold>(), 3u);
    EXPECT_EQ(loot->PooledCount<ItemContainer>(), 1u);
    Weapon* weapon = container->Owner().GetComponentInChildren<Weapon>();
    ASSERT_NE(weapon, nullptr);
    StepSeconds(3);
    EXPECT_FALSE(container->Owner().ActiveSelf());
    EXPECT_EQ(weapon->Owner().Parent(), nullptr);
    EXPECT_EQ(weapon->Owner().GetScene(), stage);
    EXPECT_NEAR(glm::distance(weapon->Owner().Position(), container->EndPoint()), 0, 1e-4f);
}

// A weapon given up for another falls into the world, thrown from the body: its trigger on, no
// character, and a new one in the hand.
TEST_F(Items, AWeaponGivenUpIsThrownBackIntoTheStage) {
    weapons->Weapons = {WeaponTemplate("W_Gun")};
    Install();
    Character* hero = Hero(2);
    Weapon* old = hero->ActiveWeapon();
    Weapon* fresh = loot->CreateWeapon(0);
    ASSERT_TRUE(player->Equip(fresh));
    EXPECT_EQ(hero->ActiveWeapon(), fresh);
    EXPECT_EQ(fresh->Character(), hero);
    EXPECT_FALSE(fresh->Takeable()) << "held: out of reach";
    EXPECT_EQ(old->Character(), nullptr);
    ASSERT_EQ(Active<ItemContainer>().size(), 1u);
    EXPECT_EQ(old->Owner().Parent(), &Active<ItemContainer>()[0]->Owner());
    EXPECT_EQ(old->Owner().Position(), hero->BodySocket());
    StepSeconds(3);
    EXPECT_EQ(old->Owner().GetScene(), world.ActiveScene());
    EXPECT_TRUE(old->Takeable());
}

// Taking is refused while the item is locked or its quests are not done, with the reason shown.
TEST_F(Items, ALockedOrQuestGatedItemIsRefused) {
    auto* quest = AddAsset<Quest>("Q_Gate", "Quest");
    quest->Name.Key = "@Q_GATE";
    quest->RequiredAmount = 1;
    quests->Quests = {quest};
    Install();
    Character* hero = Hero();
    auto glyph = [&](engine::Json fields) {
        fields["type"] = "Glyph";
        return Build({{"name", "Glyph"},
                      {"components", {{{"type", "SphereCollider"}, {"_isTrigger", true}}, fields}}})
            ->GetComponent<Glyph>();
    };
    Glyph* locked = glyph({{"_requiredUnlock", true}});
    Glyph* gated = glyph({{"_requiredQuests", {"Q_Gate"}}});
    Glyph* free = glyph({});
    world.StepFrames(1);
    EXPECT_TRUE(locked->Locked());
    EXPECT_FALSE(player->Equip(locked));
    EXPECT_FALSE(player->Equip(gated));
    EXPECT_TRUE(hero->Glyphs().empty());
    locked->SetLocked(false);
    EXPECT_TRUE(player->Equip(locked));
    EXPECT_TRUE(player->Equip(free));
    EXPECT_EQ(hero->Glyphs().size(), 2u);
    Game::Quest()->Quests().front().AddProgress();
    EXPECT_TRUE(player->Equip(gated));
}

// A consumable takes effect as it is taken and is gone then: not there to be taken again.
TEST_F(Items, AConsumableIsUsedUpWhenTaken) {
    Install();
    Character* hero = Hero();
    engine::SceneObject* potion =
        Build({{"template", "CON_Health"}, {"name", "Potion"}, {"position", {0, 0, 1.5}}});
    hero->SetHealth(10);
    StepSeconds(0.2);
    ASSERT_EQ(player->InteractionItem(), potion->GetComponent<Item>());
    for (int press = 0; press < 2; ++press) {
        script.Trigger(engine::InputAction::Interact);
        StepSeconds(0.2);
    }
    EXPECT_FLOAT_EQ(hero->Health(), 10 + 0.5f * hero->ModedMaxHealth()) << "once";
    EXPECT_FALSE(potion->ActiveSelf());
    EXPECT_EQ(player->InteractionItem(), nullptr);
}

}  // namespace
}  // namespace game::test
