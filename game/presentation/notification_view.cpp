/*
 * Switches a marker by quest conditions. Window events and direct calls meet in UpdateView, which
 * asks the quest manager afresh each time and keeps no result.
 */
#include "game/presentation/notification_view.h"

#include "game/core/events/presentation_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/progression/quest_manager.h"

namespace game {

void NotificationView::Awake() {
    GameEvents::Subscribe<WindowOpenedEvent>(this, &NotificationView::OnOpened);
    GameEvents::Subscribe<WindowClosedEvent>(this, &NotificationView::OnClosed);
}

// Mirrors Awake: the subscriptions hold this object, so they must end with it.
void NotificationView::OnDestroy() {
    GameEvents::Unsubscribe<WindowOpenedEvent>(this, &NotificationView::OnOpened);
    GameEvents::Unsubscribe<WindowClosedEvent>(this, &NotificationView::OnClosed);
}

void NotificationView::UpdateView() {
    // Until the game is installed, the marker keeps the state it had.
    if (!Game::Installed()) return;
    if (engine::SceneObject* marker = _marker.Get()) marker->SetActive(ConditionsHold());
}

bool NotificationView::ConditionsHold() const {
    const QuestManager* quests = Game::Quest();
    // Without a quest manager the conditions count as not met and the marker is hidden.
    return quests && quests->CheckConditions(_conditions);
}

bool NotificationView::Shown() const {
    engine::SceneObject* marker = _marker.Get();
    return marker && marker->ActiveSelf();
}

}  // namespace game
