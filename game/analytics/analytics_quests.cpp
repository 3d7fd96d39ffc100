/*
 * Gives analytics its quest data through a replaceable source: the one set by Use, or else a
 * default that asks the quest manager on each call and so follows its coming and going.
 */
#include "game/analytics/analytics_quests.h"

#include "game/core/game.h"
#include "game/progression/quest_manager.h"

namespace game {
namespace {

class QuestManagerQuests final : public AnalyticsQuests {
public:
    const std::vector<QuestProgress>* Quests() const override {
        const QuestManager* quests = Game::Quest();
        return quests ? &quests->Quests() : nullptr;
    }
    std::string ReadContext(std::string_view key) const override {
        const QuestManager* quests = Game::Quest();
        return quests ? quests->ReadContext(key) : std::string();
    }
};

// A source set here must outlive its use or be cleared with Use(nullptr).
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
