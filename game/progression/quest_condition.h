#pragma once

#include <string>

#include "game/progression/quest_enums.h"

namespace game {

// One test of the quest context: the value of Condition, compared, with Argument. The argument is
// a literal, "!" and the name of another context key, or for QuestCompleted a quest's Name key.
struct QuestCondition {
    QuestContext Condition = QuestContext::CharacterName;
    QuestComparison Comparison = QuestComparison::Equal;
    std::string Argument;

    template <class V>
    void Visit(V& v) {
        v("Condition", Condition);
        v("Comparison", Comparison);
        v("Argument", Argument);
    }
};

}  // namespace game
