/*
 * Rebuilds quest progress from a saved key and count; an unknown key gives no progress object.
 */
#include "game/persistence/quest_data.h"

#include <algorithm>

#include "game/core/tables/quests_table.h"
#include "game/progression/quest_progress.h"

namespace game {

std::optional<QuestProgress> QuestData::FromData(const QuestsTable& table) const {
    const auto row =
        std::find_if(table.Quests.begin(), table.Quests.end(),
                     [&](const engine::Ref<Quest>& q) { return q && q->Name.Key == Key; });
    if (row == table.Quests.end()) return std::nullopt;
    // With 10 required, a saved 15 becomes 10 and -2 becomes 0. The inner max keeps the upper
    // limit from dropping below zero, which std::clamp does not allow.
    Quest* quest = row->Get();
    // A hand-edited count below zero stands for no progress.
    return QuestProgress(quest, std::clamp(Count, 0, std::max(0, quest->RequiredAmount)));
}

}  // namespace game
