/*
 * Checks how the core manager indexes its data tables by class. Each test puts tables into the
 * content, hands them over with SetDataTables, calls Install and then looks them up with Get,
 * while the log capture counts the warnings and errors raised on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/core_manager.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/register_table_types.h"
#include "game/core/tables/talents_table.h"
#include "tests/platform/test_support.h"

namespace game {
namespace {

using engine::Severity;

class CoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTableTypes();
        core = engine::SceneObject::Create("Core")->AddComponent<CoreManager>();
    }

    template <class T>
    T* AddTable(const std::string& name, const std::string& className) {
        // The content takes ownership and the returned pointer only observes. The cast is
        // unchecked, so T and className have to name the same class.
        return static_cast<T*>(
            engine::Content::Current().Add(name, className, std::make_unique<T>()));
    }

    engine::World world;
    engine::test::LogCapture log;
    CoreManager* core = nullptr;
};

TEST_F(CoreManagerTest, FindsTablesByExactClassAndKeepsTheFirstOfAClass) {
    auto* first = AddTable<DifficultiesTable>("DifficultiesA", "DifficultiesTable");
    auto* second = AddTable<DifficultiesTable>("DifficultiesB", "DifficultiesTable");
    auto* quests = AddTable<QuestsTable>("Quests", "QuestsTable");
    core->SetDataTables({first, second, quests});

    core->Install();

    EXPECT_EQ(core->Get<DifficultiesTable>(), first);
    EXPECT_EQ(core->Get<QuestsTable>(), quests);
    // The single warning belongs to the second DifficultiesTable; the lookup above still finds the
    // first.
    EXPECT_EQ(log.Count(Severity::Warning), 1);
    EXPECT_TRUE(log.Contains("Multiple same Data Tables not allowed!"));
    EXPECT_EQ(log.Count(Severity::Error), 0);
}

TEST_F(CoreManagerTest, MissingTableIsLoggedByClassNameAndGivesNull) {
    core->SetDataTables({AddTable<QuestsTable>("Quests", "QuestsTable")});
    core->Install();

    // The lookup comes before the error count because a missing table must yield both null and one
    // logged error.
    EXPECT_EQ(core->Get<TalentsTable>(), nullptr);
    EXPECT_EQ(log.Count(Severity::Error), 1);
    EXPECT_TRUE(log.Contains("Data Table TalentsTable not found!"));
}

}  // namespace
}  // namespace game
