#pragma once

#include <string>
#include <vector>

#include "game/progression/quest_enums.h"

namespace game {

// One step of a guided sequence. TargetID names a sequence target, or holds seconds or a notice,
// by the type.
struct QuestSequenceStep {
    QuestStepType Type = QuestStepType::WaitSeconds;
    std::string TargetID;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("TargetID", TargetID);
    }
};

// The interface steps a quest walks the player through before its occurrence counts.
struct QuestSequence {
    std::vector<QuestSequenceStep> Steps;

    template <class V>
    void Visit(V& v) {
        v("Steps", Steps);
    }
};

}  // namespace game
