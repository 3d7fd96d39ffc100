/*
 * Extends the loot fixture with helpers that add quests, look up their progress and place enemies.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/events/combat_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/progression/log_manager.h"
#include "game/progression/quest.h"
#include "game/progression/quest_manager.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {

// The loot test's game with the quest and log managers, and quests of the test's own.
class ProgressionTest : public LootTest {
protected:
    Quest* AddQuest(const std::string& name, QuestEvent event, int required,
                    std::vector<QuestCondition> conditions = {}) {
        auto* quest = AddAsset<Quest>(name, "Quest");
        // Conditions refer to a quest by this key with the "@", not by its bare asset name.
        quest->Name.Key = "@" + name;
        quest->Description.Key = "@" + name + "_DESC";
        quest->Event = event;
        quest->RequiredAmount = required;
        quest->Conditions = std::move(conditions);
        // Tests add their quests to this table before installing the game.
        quests->Quests.push_back(quest);
        return quest;
    }
    QuestManager* Quests() const { return Game::Quest(); }
    // Returns a reference to the manager's own record, so a test can advance it directly. A quest
    // without a record throws, which fails the test at once.
    QuestProgress& Record(const Quest* quest) {
        for (QuestProgress& r : Game::Quest()->Quests())
            if (r.Quest.Get() == quest) return r;
        throw std::logic_error("no record");
    }
    // An enemy of the player's, standing still.
    Character* Enemy(const std::string& name = "Grunt") {
        // Built with the owner "Enemy"; the name serves both the object and the character.
        engine::SceneObject* o =
            Build({{"name", name},
                   {"components", {{{"type", "Character"}, {"Name", name}, {"Owner", "Enemy"}}}}});
        return o->GetComponent<Character>();
    }
};

}  // namespace game::test
