#include "game/analytics/analytics_quests.h"

#include "game/core/game.h"
#include "game/progression/quest_manager.h"

namespace game {
namespace {

// The quest manager keeps neither records nor a context yet: while it exists, the list is empty
// and every context value reads empty.
class QuestManagerQuests final : public AnalyticsQuests {
public:
    const std::vector<QuestProgress>* Quests() const override {
        static const std::vector<QuestProgress> none;
        return Game::Quest() ? &none : nullptr;
    }
    std::string ReadContext(std::string_view) const override { return {}; }
};

const AnalyticsQuests* g_quests = nullptr;

}  // namespace

void AnalyticsQuests::Use(const AnalyticsQuests* quests) {
    g_quests = quests;
}

const AnalyticsQuests& AnalyticsQuests::Current() {
    static const QuestManagerQuests managers;
    return g_quests ? *g_quests : managers;
}

}  // namespace game
