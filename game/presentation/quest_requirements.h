#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game {

class Quest;

// What the windows read of the quests. Until the quest manager is built, a quest counts as
// complete when the profile's record of it is.
//
// Whether every quest of the list is complete (an empty list is). With notify, the first quest
// missing shows "{0}, @TO_UNLOCK" with its description.
bool QuestRequirementsMet(const std::vector<engine::Ref<Quest>>& quests, bool notify);

}  // namespace game
