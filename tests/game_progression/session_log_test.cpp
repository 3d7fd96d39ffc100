#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/core/events/player_events.h"
#include "tests/game_progression/progression_fixture.h"

namespace game::test {
namespace {

class SessionLog : public ProgressionTest {
protected:
    void SetUp() override { Install(); }
    LogManager* Log() const { return Game::Log(); }
};

TEST_F(SessionLog, DisabledItKeepsNothingAndTheFileHoldsTheHeaderAlone) {
    Log()->Enabled = false;
    Log()->Write("Skill:Grenade", SessionLogKind::SKILL);
    Game::Profile()->SetTotalSessions(4);
    ASSERT_TRUE(Log()->Save());
    EXPECT_EQ(storage.Read("Session4.log"), "TIME,DATA,KEY\n");
}

// Commas would split a field and line breaks a line: every line keeps three fields. A hit by a
// character without a weapon names none; two runs write two files.
TEST_F(SessionLog, EveryLineHasThreeFieldsAndEachRunItsOwnFile) {
    Log()->Enabled = true;
    Character* hero = Hero();
    Character* grunt = Enemy("Grunt, the big");
    while (!hero->Weapons().empty()) player->UnEquip(hero->Weapons().front().Get());
    GameEvents::Raise(CharacterKilledEvent(grunt, hero));
    Log()->Write("two\nlines", SessionLogKind::NON);
    const int first = Game::Profile()->TotalSessions();
    player->Unload();
    const std::optional<std::string> text = storage.Read(LogManager::FileName(first));
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "TIME,DATA,KEY");
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 2) << line;
    }
    EXPECT_GE(count, 4);
    EXPECT_NE(text->find(",Killed:Grunt` the big~Weapon:,KILL\n"), std::string::npos);
    EXPECT_NE(text->find(",two lines,NON\n"), std::string::npos);
    EXPECT_TRUE(Log()->Entries().empty());

    Hero();
    player->Unload();
    EXPECT_TRUE(storage.Read(LogManager::FileName(first + 1)));
}

TEST_F(SessionLog, AnUnwritableDirectoryLosesTheLinesButNotTheWayToTheMenu) {
    Log()->Enabled = true;
    Log()->Write("Stage:S_Forest1", SessionLogKind::STAGE);
    // A folder where the file would go: nothing can write it, whoever runs the test.
    Game::Profile()->SetTotalSessions(7);
    std::filesystem::create_directories(storage.PathOf("Session7.log") / "taken");
    const bool saved = Log()->Save();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("could not be written; its 1 lines are dropped"));
    EXPECT_TRUE(Log()->Entries().empty());
}

}  // namespace
}  // namespace game::test
