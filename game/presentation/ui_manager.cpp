/*
 * Runs the interface from one place: the listed windows, the HUD, tooltips, notifications,
 * guidance overlays, and the fades and slides of groups. Opening a window only reorders it and
 * calls its Open; the pause, key navigation and touch gestures follow from the opened and closed
 * events, whose handlers count the active windows anew. Fades and slides run as routines, with a
 * record per group that lets a later call find and stop the earlier one. Install has to run first,
 * since it hides the aids and subscribes to the events.
 */
#include "game/presentation/ui_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/hierarchy_order.h"
#include "engine/time/time.h"
#include "engine/ui/interface_input.h"
#include "engine/ui/text.h"
#include "game/combat/weapon.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/loot/item.h"
#include "game/presentation/hud_controller.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/screen_notification.h"
#include "game/presentation/settings_window.h"

namespace game {
namespace {

engine::Vec2 Away(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up:
            return {0, -1};
        case MoveDirection::Down:
            return {0, 1};
        case MoveDirection::Left:
            return {1, 0};
        case MoveDirection::Right:
            return {-1, 0};
    }
    return {0, 0};
}

}  // namespace

// Windows are installed first, then the HUD and the aids are put in their hidden state, and only
// then does the manager start to listen for events and keys.
void UIManager::Install() {
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get()) w->Install();
    DisableHUD();
    StopFocus();
    BlockRaycasts(false);
    HideTooltips();
    Highlight(nullptr);
    StopNavigation();
    GameEvents::Subscribe<WindowOpenedEvent>(this, &UIManager::OnWindowOpened);
    GameEvents::Subscribe<WindowClosedEvent>(this, &UIManager::OnWindowClosed);
    engine::InterfaceInput::SetActionHandler(
        *this, [this](engine::InputAction action) { return OnInterfaceAction(action); });
    // A window already active at this point had no opened event handled here, so the starting
    // value comes from the count.
    engine::InterfaceInput::SetNavigation(ActiveCount() > 0);
}

Window* UIManager::TopWindow() const {
    // The one drawn last: opening a window puts it over the others.
    Window* top = nullptr;
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get(); w && w->Active())
            if (!top || engine::KeyOf(*w) > engine::KeyOf(*top)) top = w;
    return top;
}

// Returns true when the action was used here. Submit without a window or a default button is
// passed on as unused.
bool UIManager::OnInterfaceAction(engine::InputAction action) {
    using engine::InputAction;
    Window* top = TopWindow();
    switch (action) {
        case InputAction::Submit:
            if (engine::Button* button = top ? top->DefaultButton() : nullptr) {
                button->Click();
                return true;
            }
            return false;
        case InputAction::Menu:
        case InputAction::Cancel:
            if (top) {
                // A top window that may not be closed ends the matter: nothing beneath it closes,
                // and Menu does not open the settings over it.
                if (!top->Closable()) return false;
                top->Close();
                return true;
            }
            if (action == InputAction::Menu && ActiveCount() == 0) {
                OpenWindow<SettingsWindow>();
                return true;
            }
            return false;
        default:
            return false;
    }
}

// typeid on the dereferenced window gives its dynamic type, so a subclass does not match. The cast
// in Find relies on this. If two windows share a type, the first listed wins.
Window* UIManager::FindExact(const std::type_info& type) const {
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get(); w && typeid(*w) == type) return w;
    return nullptr;
}

void UIManager::Open(Window& window, const WindowArgs& args) {
    // A window already shown keeps its place in the order and is not opened a second time.
    if (window.Active()) return;
    // Drawn over the other windows.
    engine::SceneObject& object = window.Owner();
    // The last sibling index is the count less one: with 5 children the window moves to index 4.
    // TopWindow then finds it in front of its siblings.
    if (engine::SceneObject* parent = object.Parent())
        object.SetSiblingIndex(int(parent->ChildCount()) - 1);
    window.Open(args);
}

void UIManager::CloseAll() {
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get()) w->CloseImmediate();
}

int UIManager::ActiveCount() const {
    int n = 0;
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get(); w && w->Active()) ++n;
    return n;
}

int UIManager::PauseCount() const {
    int n = 0;
    for (const engine::Ref<Window>& window : _windows)
        if (Window* w = window.Get(); w && w->Active() && w->PauseGame()) ++n;
    return n;
}

// Counts the windows by their state now, so a window has to be active before it raises the event.
// The opened counter grows here and not in Open, which lets it include windows opened without this
// manager.
void UIManager::OnWindowOpened(const WindowOpenedEvent&) {
    ++_opened;
    engine::InterfaceInput::SetNavigation(true);
    if (PauseCount() >= 1) Game::Pause();
    if (ActiveCount() >= 1) GameEvents::Raise(TouchGesturesEvent(false));
}

// Closing one of two pausing windows leaves a count of 1 and the game stays paused. This needs the
// closing window to be inactive by the time its event arrives.
void UIManager::OnWindowClosed(const WindowClosedEvent&) {
    if (ActiveCount() == 0) engine::InterfaceInput::SetNavigation(false);
    if (PauseCount() == 0) Game::Unpause();
    if (ActiveCount() == 0) GameEvents::Raise(TouchGesturesEvent(true));
}

void UIManager::EnableHUD() {
    // Set even when there is no HUD object, so HUD() tells what was last asked for.
    _hudShown = true;
    engine::SceneObject* hud = _hud.Get();
    if (!hud) return;
    hud->SetActive(true);
    if (auto* controller = hud->GetComponent<HUDController>()) controller->Refresh();
}

void UIManager::DisableHUD() {
    if (engine::SceneObject* hud = _hud.Get()) hud->SetActive(false);
    _hudShown = false;
}

void UIManager::BlockRaycasts(bool block) {
    if (engine::SceneObject* blocker = _raycastBlocker.Get()) blocker->SetActive(block);
}

bool UIManager::BlockingRaycasts() const {
    engine::SceneObject* blocker = _raycastBlocker.Get();
    return blocker && blocker->ActiveSelf();
}

void UIManager::ShowNotification(const std::string& text, NotificationType type) {
    if (ScreenNotification* notification = _notification.Get())
        notification->Show(text, type);
    else
        engine::LogWarning("[UIManager] No notification view for {}", text);
}

bool UIManager::Fading(const engine::CanvasGroup& group) const {
    // A record can outlast its routine until the next Fade clears it out, so the routine is
    // checked as well.
    for (const Running& r : _fades)
        if (r.group.Get() == &group && r.routine.IsRunning()) return true;
    return false;
}

bool UIManager::Sliding(const engine::CanvasGroup& group) const {
    // Slides are recorded under the group's rectangle, not the group itself; a group without one
    // never counts as sliding.
    const engine::UIRect* rect = group.GetComponent<engine::UIRect>();
    for (const Running& r : _slides)
        if (rect && r.group.Get() == rect && r.routine.IsRunning()) return true;
    return false;
}

void UIManager::Fade(engine::CanvasGroup& group, float alpha, float time,
                     std::function<void()> callback) {
    auto it = std::find_if(_fades.begin(), _fades.end(),
                           [&](const Running& r) { return r.group.Get() == &group; });
    if (it != _fades.end()) {
        // Two routines would otherwise both write the same alpha each frame.
        StopRoutine(it->routine);
        _fades.erase(it);
    }
    // Drops the records of destroyed groups and ended routines, which would otherwise pile up.
    std::erase_if(_fades, [](const Running& r) { return !r.group || !r.routine.IsRunning(); });
    // The routine may end at once (time 0) and forget its record: record it first.
    _fades.push_back({engine::Ref<engine::Object>(&group), {}, {}});
    engine::RoutineHandle handle =
        StartRoutine(FadeRoutine(&group, alpha, time, std::move(callback)));
    // The record is looked up again because the routine may already have erased it, or its
    // callback may have started another fade and moved the vector's elements. Only an empty handle
    // is filled, so that a newer fade on the same group keeps its own.
    for (Running& r : _fades)
        if (r.group.Get() == &group && !r.routine.Lock()) r.routine = handle;
}

engine::Routine UIManager::FadeRoutine(engine::Ref<engine::CanvasGroup> group, float target,
                                       float time, std::function<void()> callback) {
    float start = group->Alpha();
    float t = 0;
    while (true) {
        // Checked again after every wait, as the group may be destroyed between frames; the
        // callback is then dropped.
        if (!group) co_return;
        // Testing the time here also keeps the division below from meeting zero. The target is set
        // outright, so the fade ends on the exact value.
        if (time <= 0 || t >= 1) {
            group->SetAlpha(target);
            // The record goes before the callback runs: a callback that fades the same group again
            // then finds no old record, and does not stop the routine it is running in.
            std::erase_if(_fades, [&](const Running& r) { return r.group == group.Get(); });
            if (callback) callback();
            co_return;
        }
        group->SetAlpha(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        // Progress is a share of the whole time: with 0.2 seconds and frames of 0.05, t goes 0,
        // 0.25, 0.5, 0.75 and then 1, which ends the fade.
        t += engine::Time::UnscaledDeltaTime() / time;
    }
}

void UIManager::FadeIn(engine::CanvasGroup& group, float time, std::function<void()> callback) {
    // Starts from fully clear whatever the alpha was, while a plain Fade goes on from the current
    // value.
    group.SetAlpha(0);
    Fade(group, 1, time, std::move(callback));
}

void UIManager::FadeOut(engine::CanvasGroup& group, float time, std::function<void()> callback) {
    group.SetAlpha(1);
    Fade(group, 0, time, std::move(callback));
}

void UIManager::MoveIn(engine::CanvasGroup& group, MoveDirection direction, float time,
                       float delay) {
    engine::UIRect* rect = group.GetComponent<engine::UIRect>();
    if (!rect) return;
    // The place where the group stands now is taken as its resting place, unless a slide is under
    // way.
    engine::Vec2 home = rect->AnchoredPosition();
    auto it = std::find_if(_slides.begin(), _slides.end(),
                           [&](const Running& r) { return r.group.Get() == rect; });
    if (it != _slides.end()) {
        // Still sliding: its resting place is the one the first slide remembered.
        if (it->routine.IsRunning()) home = it->home;
        // Stopping leaves the group part of the way. Without the remembered home, a group stopped
        // 40 units short would settle there for good.
        StopRoutine(it->routine);
        _slides.erase(it);
    }
    std::erase_if(_slides, [](const Running& r) { return !r.group || !r.routine.IsRunning(); });
    // Moving Up from a home of (0, 50) starts at (0, -50): Away gives (0, -1), times 100 units.
    engine::Vec2 offset = home + SLIDE_DISTANCE * Away(direction);
    // Placed at the start at once, so the group does not stand at home while the delay runs.
    rect->SetAnchoredPosition(offset);
    engine::RoutineHandle handle = StartRoutine(SlideRoutine(rect, home, offset, delay, time));
    // Recorded after the start, unlike a fade, because the slide routine never touches the
    // records; one that ended at once leaves none.
    if (handle.IsRunning()) _slides.push_back({engine::Ref<engine::Object>(rect), handle, home});
}

void UIManager::MoveIn(const std::vector<engine::CanvasGroup*>& groups, MoveDirection direction) {
    // A null entry is skipped but keeps its turn: the third group starts after 0.12 seconds even
    // if the second is null.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i]) MoveIn(*groups[i], direction, DEFAULT_SLIDE_TIME, SLIDE_STAGGER * float(i));
}

engine::Routine UIManager::SlideRoutine(engine::Ref<engine::UIRect> rect, engine::Vec2 home,
                                        engine::Vec2 offset, float delay, float time) {
    // Real time, so that a slide inside a pausing window moves.
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    float timer = time;
    // With a time of zero the loop is skipped, so nothing is divided by it. With 0.2 in all and
    // 0.15 left, t is 0.25 and the group has gone a quarter of the way.
    while (rect && timer > 0) {
        float t = std::clamp(1 - timer / time, 0.0f, 1.0f);
        rect->SetAnchoredPosition(offset + (home - offset) * t);
        co_await engine::NextFrame{};
        timer -= engine::Time::UnscaledDeltaTime();
    }
    // Clears any rounding left by the last step and covers a slide with no time.
    if (rect) rect->SetAnchoredPosition(home);
}

namespace {
// A tooltip's "Title" and "Body" texts take the item's name and description.
void Fill(engine::Tooltip& tooltip, const Item& item) {
    // The names are translation keys; a child that is missing or has no text is passed over.
    auto set = [&](const char* child, const std::string& key) {
        if (engine::SceneObject* o = tooltip.Owner().Find(child))
            if (auto* text = o->GetComponent<engine::Text>()) text->SetText(Translate(key));
    };
    set("Title", item.Name);
    set("Body", item.Description);
}
}  // namespace

void UIManager::ShowItemTooltip(const Item& item, const engine::UIRect& anchor) {
    // The two tooltips exclude each other: showing one hides the other first.
    if (engine::Tooltip* weapon = _weaponTooltip.Get()) weapon->Hide();
    if (engine::Tooltip* tooltip = _itemTooltip.Get()) {
        Fill(*tooltip, item);
        tooltip->ShowBeside(anchor);
    }
}

void UIManager::ShowWeaponTooltip(const Weapon& weapon, const engine::UIRect& anchor) {
    if (engine::Tooltip* item = _itemTooltip.Get()) item->Hide();
    if (engine::Tooltip* tooltip = _weaponTooltip.Get()) {
        Fill(*tooltip, weapon);
        tooltip->ShowBeside(anchor);
    }
}

void UIManager::HideTooltips() {
    if (engine::Tooltip* item = _itemTooltip.Get()) item->Hide();
    if (engine::Tooltip* weapon = _weaponTooltip.Get()) weapon->Hide();
}

void UIManager::StartFocus(engine::UIRect& target, std::function<void()> done) {
    engine::FocusHole* focus = _focus.Get();
    if (!focus) return;
    // Drops the listener of an earlier focus step, so a press on the old element no longer runs
    // its callback.
    ReleaseFocusButton();
    focus->SetTarget(&target);
    focus->Owner().SetActive(true);
    focus->LayOutShades();
    engine::Button* button = target.Owner().GetComponentInChildren<engine::Button>();
    // The overlay is up by now either way. Without a callback or a button nothing waits for a
    // press, and the caller has to end the focus itself.
    if (!done || !button) return;
    // Once: the element used ends the focus step, whatever the button does besides.
    _focusButton = button;
    _focusClick = button->OnClick().Add([this, done = std::move(done)] {
        ReleaseFocusButton();
        done();
    });
}

// Clearing both fields makes a second call do nothing, so each focus method can call it first
// without asking whether a button is held.
void UIManager::ReleaseFocusButton() {
    if (engine::Button* button = _focusButton.Get()) button->OnClick().Remove(_focusClick);
    _focusButton = nullptr;
    _focusClick = 0;
}

engine::UIRect* UIManager::FocusTarget() const {
    engine::FocusHole* focus = _focus.Get();
    // Null while the overlay is hidden, and also when idle, since FocusIdle clears the target.
    return focus && focus->Owner().ActiveSelf() ? focus->Target() : nullptr;
}

void UIManager::FocusIdle() {
    engine::FocusHole* focus = _focus.Get();
    if (!focus) return;
    ReleaseFocusButton();
    // With no target there is no free element; unlike StopFocus, the overlay stays active.
    focus->SetTarget(nullptr);
    focus->Owner().SetActive(true);
    focus->LayOutShades();
}

void UIManager::StopFocus() {
    ReleaseFocusButton();
    if (engine::FocusHole* focus = _focus.Get()) {
        focus->SetTarget(nullptr);
        focus->Owner().SetActive(false);
    }
}

bool UIManager::Focusing() const {
    engine::FocusHole* focus = _focus.Get();
    return focus && focus->Owner().ActiveSelf();
}

void UIManager::Highlight(const engine::UIRect* target) {
    engine::SceneObject* marker = _highlightView.Get();
    if (!marker) return;
    engine::UIRect* rect = marker->GetComponent<engine::UIRect>();
    // A marker without a rectangle cannot be placed, so it is hidden as well.
    if (!target || !rect) {
        marker->SetActive(false);
        return;
    }
    // Over the element's rectangle, wherever the marker's parent lies.
    engine::Rect want = target->CanvasRect(), now = rect->CanvasRect();
    // Size first, then position measured anew, because resizing can move the corner. To cover 120
    // by 40 at (300, 200), a marker of 100 by 100 changes by (20, -60); if its corner is then at
    // (-10, 30), it moves by (310, 170).
    rect->SetSizeDelta(rect->SizeDelta() + (want.size - now.size));
    now = rect->CanvasRect();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (want.min - now.min));
    marker->SetActive(true);
}

void UIManager::StartNavigation(engine::Vec3 target) {
    _navigationTarget = target;
    if (engine::SceneObject* navigator = _navigator.Get()) navigator->SetActive(true);
}

void UIManager::StopNavigation() {
    if (engine::SceneObject* navigator = _navigator.Get()) navigator->SetActive(false);
}

}  // namespace game
