/*
 * Checks the real content directory in two ways. The first test loads it with the full engine and
 * game type registrations, hands its unique tables to a CoreManager and looks up two of them by
 * class. The second test reloads the tables on a copy of the directory and expects no file to be
 * rewritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "game/core/core_manager.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/reload_tables.h"
#include "game/core/tables/stages_table.h"
#include "tests/game_tables/content_fixture.h"

namespace game {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VG_SOURCE_DIR) / "content";

TEST(ShippedTables, LoadWithoutErrorsOneTablePerClass) {
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    engine::World world;
    auto& content = engine::Content::Current();
    const engine::LoadErrors errors = content.Load(kContent);
    ASSERT_TRUE(errors.Empty()) << errors.Summary();

    std::set<std::string> classes;
    std::vector<engine::Ref<DataTable>> tables;
    for (DataTable* table : content.AllOf<DataTable>()) {
        // Tables that are not unique may share a class, so they are left out of the duplicate
        // check and of the core.
        if (!table->Unique()) continue;
        // insert().second is false when the class name is already in the set, so a second table of
        // one class fails here and is named.
        EXPECT_TRUE(classes.insert(engine::TypeRegistry::Get().Find(*table)->name).second)
            << table->Name();
        tables.emplace_back(table);
    }
    auto* core = engine::SceneObject::Create("Core")->AddComponent<CoreManager>();
    core->SetDataTables(tables);
    core->Install();

    const auto* stages = core->Get<StagesTable>();
    ASSERT_NE(stages, nullptr);
    ASSERT_FALSE(stages->Stages.empty());
    EXPECT_EQ(stages->Stages[0].SceneName, "S_Forest1");
    const auto* difficulties = core->Get<DifficultiesTable>();
    ASSERT_NE(difficulties, nullptr);
    EXPECT_GE(difficulties->Difficulties.size(), 2u);
}

TEST(ShippedTables, AreUpToDateWithTheirFolders) {
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    test::ContentFixture copy;
    // ReloadTables can write files, so it works on a copy and the source tree stays untouched.
    std::filesystem::copy(kContent, copy.Dir(), std::filesystem::copy_options::recursive);

    const TableReload reload = ReloadTables(copy.Dir());
    EXPECT_TRUE(reload.Errors.Empty()) << reload.Errors.Summary();
    EXPECT_TRUE(reload.Written.empty()) << "run reload-tables on content/";
}

}  // namespace
}  // namespace game
