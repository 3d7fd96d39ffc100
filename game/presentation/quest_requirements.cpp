/*
 * Decides whether a list of quests is complete from the profile's records, stopping at the first
 * one missing.
 */
#include "game/presentation/quest_requirements.h"

#include <algorithm>

#include "game/persistence/profile_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/quest.h"
#include "game/progression/quest_progress.h"

namespace game {

bool QuestRequirementsMet(const std::vector<engine::Ref<Quest>>& quests, bool notify) {
    if (quests.empty()) return true;
    const ProfileManager* profile = Game::Profile();
    // Without a profile there are no records, so any quest in the list counts as missing.
    std::vector<QuestProgress> progress =
        profile ? profile->Quests() : std::vector<QuestProgress>{};
    for (const engine::Ref<Quest>& quest : quests) {
        // An empty reference is never done: it fails the whole list, and without a notification.
        bool done = quest && std::any_of(progress.begin(), progress.end(), [&](const auto& p) {
                        return p.Quest == quest.Get() && p.IsCompleted();
                    });
        if (done) continue;
        if (notify && quest)
            if (UIManager* ui = Game::UI()) {
                std::string description = quest->Description.Value();
                // The pattern is translated before the description is put in, so the inserted text
                // does not pass through Translate here.
                ui->ShowNotification(FillPlaceholders(Translate("{0}, @TO_UNLOCK"), description),
                                     NotificationType::Info);
            }
        // With the second and third quests missing, only the second is announced.
        return false;
    }
    return true;
}

}  // namespace game
