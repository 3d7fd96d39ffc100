#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game {

class PlayerManager;
class Quest;

// What the windows read of the run's player and of the quests. The player manager and the quest
// manager are not built yet: until they are, gold reads 0, essence comes from the profile, the
// level is 1, no run is in progress, and a quest counts as complete when the profile's record of
// it is.
struct PlayerReadout {
    static int Gold(const PlayerManager* player);
    static int Essence(const PlayerManager* player);
    static int Level(const PlayerManager* player);
    static bool SessionInProgress(const PlayerManager* player);
};

// Whether every quest of the list is complete (an empty list is). With notify, the first quest
// missing shows "{0}, @TO_UNLOCK" with its description.
bool QuestRequirementsMet(const std::vector<engine::Ref<Quest>>& quests, bool notify);

}  // namespace game
