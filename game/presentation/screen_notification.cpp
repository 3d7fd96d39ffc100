/*
 * Shows queued notices one at a time in a single view. Show appends a notice and starts it at once
 * if none is up; Update counts it down, drives its opacity, then removes it and starts the next.
 * The notice on display stays at the front of the queue until its time is over, so the queue is
 * not empty while _showing is set.
 */
#include "game/presentation/screen_notification.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

void ScreenNotification::Start() {
    // A notice comes and goes on real time, between other fixed steps at each frame rate: its
    // view is presentation, out of the state hash.
    if (engine::CanvasGroup* group = _notifictaionView.Group.Get())
        group->Owner().SetPresentation(true);
    SetViewActive(false);
}

void ScreenNotification::SetViewActive(bool active) {
    if (engine::CanvasGroup* group = _notifictaionView.Group.Get())
        group->Owner().SetActive(active);
}

void ScreenNotification::Show(const std::string& text, NotificationType type) {
    // Only the text is compared, so the same text with another type is dropped too.
    bool queued = std::any_of(_queue.begin(), _queue.end(),
                              [&](const auto& entry) { return entry.first == text; });
    if (queued) return;
    _queue.emplace_back(text, type);
    if (!_showing) ShowFirst();
}

void ScreenNotification::ShowFirst() {
    // Needs a queue that is not empty; both callers make sure of it.
    const auto& [text, type] = _queue.front();
    engine::Color color = type == NotificationType::Success   ? _successColor
                          : type == NotificationType::Info    ? _infoColor
                          : type == NotificationType::Warning ? _warningColor
                                                              : _dangerColor;
    if (engine::Image* background = _notifictaionView.Background.Get()) background->SetColor(color);
    if (engine::Text* label = _notifictaionView.Text.Get()) label->SetText(Translate(text));
    _showing = true;
    SetViewActive(true);
    _timer = _time;
}

void ScreenNotification::Update() {
    if (!_showing) return;
    if (_timer > 0) {
        _timer -= engine::Time::UnscaledDeltaTime();
        const UIManager* ui = Game::UI();
        bool raised = ui && ui->ActiveCount() > 0;
        if (engine::CanvasGroup* group = _notifictaionView.Group.Get()) {
            // The position is set on each update, so the notice moves up or down when windows open
            // or close during its display.
            if (auto* rect = group->GetComponent<engine::UIRect>())
                rect->SetAnchoredPosition({0, raised ? RAISED_POSITION : 0.0f});
            // The curve gets the elapsed share of the display time: with _time at 2 and 0.5 left
            // it is 1 - 0.25 = 0.75. The last update can pass slightly more than 1, as the timer
            // may drop below zero.
            group->SetAlpha(_alphaCurve.Evaluate(_time > 0 ? 1 - _timer / _time : 1));
        }
    }
    // With a _time of zero or less the notice is removed on its first update.
    if (_timer > 0) return;
    SetViewActive(false);
    _showing = false;
    _queue.pop_front();
    if (!_queue.empty()) ShowFirst();
}

}  // namespace game
