/*
 * Shows one quest record as a title, a description, a count, an icon and a progress bar.
 * Completion comes from the record's IsCompleted, while the bar's length comes from Fill.
 */
#include "game/presentation/quest_view.h"

#include <string>

#include "game/presentation/localization_manager.h"
#include "game/progression/quest_progress.h"

namespace game {

float QuestView::Fill(const QuestProgress& record) {
    const int required = record.Quest ? record.Quest->RequiredAmount : 0;
    // A missing quest or a requirement of zero gives a full bar and avoids dividing by zero.
    // Otherwise 3 of 4 gives 0.75; the ratio is not clamped here.
    if (required <= 0) return 1;
    return static_cast<float>(record.Count) / static_cast<float>(required);
}

void QuestView::Show(const QuestProgress* record) {
    const Quest* quest = record ? record->Quest.Get() : nullptr;
    // No record, or a record without a quest, hides the whole view and leaves its old contents in
    // place.
    Owner().SetActive(quest != nullptr);
    if (!quest) return;
    const bool completed = record->IsCompleted();
    if (engine::Text* title = _title.Get()) title->SetText(Translate(quest->GetTitle().Key));
    if (engine::Text* description = _description.Get())
        description->SetText(
            FillPlaceholders(Translate(quest->Description.Key), quest->RequiredAmount));
    if (engine::Text* progress = _progress.Get())
        progress->SetText(std::to_string(record->Count) + "/" +
                          std::to_string(quest->RequiredAmount));
    if (engine::Image* icon = _icon.Get()) {
        const std::string sprite = quest->GetIcon();
        // The icon's object is hidden when the quest has no sprite, so an earlier quest's icon
        // does not remain visible.
        icon->Owner().SetActive(!sprite.empty());
        if (!sprite.empty()) icon->SetSprite(sprite);
    }
    if (engine::Image* bar = _bar.Get()) {
        bar->SetFillAmount(Fill(*record));
        bar->SetColor(completed ? _completedColor : _progressColor);
    }
    if (engine::SceneObject* marker = _completed.Get()) marker->SetActive(completed);
}

}  // namespace game
