// The combat pieces that reach the game's managers: effects through the visual-effects manager and
// drops through the loot manager.
#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "game/combat/character.h"
#include "game/combat/statuses.h"
#include "game/core/register_game_types.h"
#include "game/core/vfx_manager.h"
#include "game/loot/drop_table.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {
namespace {

class CombatServices : public GameRootTest {
protected:
    CombatServices() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        CreateRoot({"VFXManager", "LootManager"});
    }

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
    table->GoldChance = 1;
    engine::Content::Current().Add("D_Test", "DropTable", std::move(table));
    Character* dummy =
        Spawn(Figure("Dummy", {{{"type", "CharacterDrop"}, {"_dropTable", "D_Test"}}}));
    Character* bare = Spawn(Figure("Bare"));
    bare->Kill();
    EXPECT_FALSE(log.Contains("[LootManager] Drop"));
    dummy->Kill();
    EXPECT_TRUE(log.Contains("[LootManager] Drop from D_Test at (0.00, 1.00, 0.00)"));
}

}  // namespace
}  // namespace game::test
