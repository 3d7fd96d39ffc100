#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game {

class Quest;

// Whether every quest of the list is complete (an empty list is). With notify, the first quest
// missing shows "{0}, @TO_UNLOCK" with its description. Until the quest manager is built, a quest
// counts as complete when the profile's record of it is.
bool QuestRequirementsMet(const std::vector<engine::Ref<Quest>>& quests, bool notify);

}  // namespace game
