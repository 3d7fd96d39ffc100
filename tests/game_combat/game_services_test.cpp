// The combat pieces that reach the game's managers: effects through the visual-effects manager and
// drops through the loot manager.
#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "game/combat/character.h"
#include "game/combat/statuses.h"
#include "game/core/register_game_types.h"
#include "game/core/vfx_manager.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"
#include "game/loot/pickups.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {
namespace {

class CombatServices : public GameRootTest {
protected:
    // The order matters: the types are registered before content and objects that name them are
    // read, and the fields are read before the scene starts.
    CombatServices() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        engine::Json json = RootJson({"VFXManager", "LootManager"});
        // Index 1 is the LootManager, the second name passed to RootJson; reordering that list
        // would write the field to another component.
        json["children"][1]["components"][0]["_lootReferences"] = {"LOOT_Gold"};
        engine::Scene* scene = world.CreateScene("S_Test", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
    }

    // Puts each figure in a scene of its own, with the counter keeping the names apart. The errors
    // are checked before the start, so a figure that failed to load shows up here and not as an
    // odd result later.
    Character* Spawn(const engine::Json& json) {
        engine::Scene* scene = world.CreateScene("S_Figures" + std::to_string(++_scenes), false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return root->GetComponent<Character>();
    }
    // The body point at height 1 is where the coins of the drop test must appear.
    static engine::Json Figure(const std::string& name, engine::Json more = engine::Json::array()) {
        engine::Json components = {
            {{"type", "Character"}, {"Name", name}, {"_bodySocket", {0, 1, 0}}}};
        for (auto& c : more) components.push_back(c);
        return {{"name", name}, {"components", components}};
    }

private:
    int _scenes = 0;
};

TEST_F(CombatServices, StatusesShowTheirEffectsAtTheBodyPoint) {
    Character* target = Spawn(Figure("Target"));
    ASSERT_NE(Game::VFX(), nullptr);
    ElectricStatus::Create(*target, nullptr, 10);
    EXPECT_EQ(Game::VFX()->PlayingCount("VFX_StatusElectric"), 1u);
    world.StepFrames(40);
    EXPECT_EQ(Game::VFX()->PlayingCount("VFX_StatusElectric"), 0u) << "shown for half a second";
}

TEST_F(CombatServices, ADyingCharacterDropsFromItsTable) {
    auto table = std::make_unique<DropTable>();
    // A chance of 1 and equal ends of the range take luck out of the test: the drop is three.
    table->GoldChance = 1;
    table->GoldAmount = engine::Vec2(3, 3);
    // Must come before the spawn of the figure whose field refers to the table by this name. The
    // move empties the local pointer, so the table is filled in first.
    engine::Content::Current().Add("D_Test", "DropTable", std::move(table));
    Character* dummy =
        Spawn(Figure("Dummy", {{{"type", "CharacterDrop"}, {"_dropTable", "D_Test"}}}));
    Character* bare = Spawn(Figure("Bare"));
    // Killed first, while the pool is still empty, so a drop from the figure without a table would
    // show.
    bare->Kill();
    EXPECT_EQ(Game::Loot()->PooledCount<Gold>(), 0u);
    dummy->Kill();
    // Three coins, each its own pickup, fly from the body point.
    const std::vector<Gold*> coins = Game::Loot()->Pooled<Gold>();
    ASSERT_EQ(coins.size(), 3u);
    for (const Gold* coin : coins) {
        EXPECT_TRUE(coin->Owner().ActiveSelf());
        // No step has run since the kill, so the coins are still at their starting point.
        EXPECT_EQ(coin->Owner().Position(), engine::Vec3(0, 1, 0));
    }
}

}  // namespace
}  // namespace game::test
