#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/core/core_manager.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/register_table_types.h"
#include "game/core/tables/talents_table.h"

namespace game {
namespace {

struct LogLine {
    engine::Severity severity;
    std::string text;
};

class CoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTableTypes();
        engine::Logger::SetCapture(
            [](engine::Severity s, std::string_view text, void* user) {
                static_cast<std::vector<LogLine>*>(user)->push_back({s, std::string(text)});
            },
            &lines);
        core = engine::SceneObject::Create("Core")->AddComponent<CoreManager>();
    }
    void TearDown() override { engine::Logger::SetCapture(nullptr, nullptr); }

    template <class T>
    T* AddTable(const std::string& name, const std::string& className) {
        auto* table =
            static_cast<T*>(engine::Content::Current().Add(name, className, std::make_unique<T>()));
        return table;
    }

    engine::World world;
    std::vector<LogLine> lines;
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
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, engine::Severity::Warning);
    EXPECT_EQ(lines[0].text, "Multiple same Data Tables not allowed!");
}

TEST_F(CoreManagerTest, MissingTableIsLoggedByClassNameAndGivesNull) {
    core->SetDataTables({AddTable<QuestsTable>("Quests", "QuestsTable")});
    core->Install();

    EXPECT_EQ(core->Get<TalentsTable>(), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, engine::Severity::Error);
    EXPECT_EQ(lines[0].text, "Data Table TalentsTable not found!");
}

}  // namespace
}  // namespace game
