#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_action.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_hole.h"
#include "engine/ui/tooltip.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/event_enums.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/presentation/notification_type.h"
#include "game/presentation/screen_notification.h"
#include "game/presentation/window.h"

namespace game {

class Item;
class Weapon;
struct WindowOpenedEvent;
struct WindowClosedEvent;

enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

// Opens and closes the game's windows; pauses the game while a pausing window is shown and turns
// the touch gestures off while any is; switches the HUD; fades and slides interface groups on
// real time, so they run while the game is paused; shows tooltips, notifications and the
// guidance aids.
class UIManager : public Manager {
public:
    static constexpr float DEFAULT_FADE_TIME = 0.2f;
    static constexpr float DEFAULT_SLIDE_TIME = 0.2f;
    static constexpr float SLIDE_STAGGER = 0.06f;
    static constexpr float SLIDE_DISTANCE = 100.0f;

    void Install() override;

    // Opens the listed window of exactly class T (never a subclass of it); nothing when there is
    // none or it is shown already.
    template <class T>
    T* OpenWindow(const WindowArgs& args = WindowArgs()) {
        T* window = Find<T>();
        if (window) Open(*window, args);
        return window;
    }
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindExact(typeid(T)));
    }
    void CloseAll();
    int ActiveCount() const;
    int PauseCount() const;
    // Grows by one with every window opened: tells whether a call opened one.
    unsigned OpenedCount() const { return _opened; }
    const std::vector<engine::Ref<Window>>& Windows() const { return _windows; }
    // The shown window in front: the one keys and the gamepad speak to.
    Window* TopWindow() const;

    bool HUD() const { return _hudShown; }
    engine::SceneObject* HUDObject() const { return _hud.Get(); }
    void EnableHUD();
    void DisableHUD();
    void BlockRaycasts(bool block);
    bool BlockingRaycasts() const;
    void ShowNotification(const std::string& text, NotificationType type);
    ScreenNotification* Notification() const { return _notification.Get(); }

    // Fades a group's opacity to alpha on real time; a fade started on a group stops the one it
    // had (whose callback then never runs). Time 0 sets the alpha at once.
    void Fade(engine::CanvasGroup& group, float alpha, float time,
              std::function<void()> callback = nullptr);
    void Fade(engine::CanvasGroup& group, float alpha, std::function<void()> callback = nullptr) {
        Fade(group, alpha, DEFAULT_FADE_TIME, std::move(callback));
    }
    void FadeIn(engine::CanvasGroup& group, float time = DEFAULT_FADE_TIME,
                std::function<void()> callback = nullptr);
    void FadeOut(engine::CanvasGroup& group, float time = DEFAULT_FADE_TIME,
                 std::function<void()> callback = nullptr);
    bool Fading(const engine::CanvasGroup& group) const;
    bool Sliding(const engine::CanvasGroup& group) const;

    // Slides a group in from SLIDE_DISTANCE units away, opposite to the direction, after a delay
    // of real seconds. A slide started on a group already sliding ends where the first would.
    void MoveIn(engine::CanvasGroup& group, MoveDirection direction,
                float time = DEFAULT_SLIDE_TIME, float delay = 0);
    // Element i starts SLIDE_STAGGER * i seconds after the first.
    void MoveIn(const std::vector<engine::CanvasGroup*>& groups, MoveDirection direction);

    void ShowItemTooltip(const Item& item, const engine::UIRect& anchor);
    void ShowWeaponTooltip(const Weapon& weapon, const engine::UIRect& anchor);
    void HideTooltips();

    // The focus overlay leaves only the element free to touch; idle, it dims everything and lets
    // nothing through. Done runs once, when the element's button is pressed.
    void StartFocus(engine::UIRect& target, std::function<void()> done = nullptr);
    // The element the overlay leaves free, or null.
    engine::UIRect* FocusTarget() const;
    void FocusIdle();
    void StopFocus();
    bool Focusing() const;
    // Puts the highlight marker over an element; null hides it.
    void Highlight(const engine::UIRect* target);
    // The navigation pointer shows towards a world position until stopped.
    void StartNavigation(engine::Vec3 target);
    void StopNavigation();

    template <class V>
    void Visit(V& v) {
        v("_hud", _hud);
        v("_navigator", _navigator);
        v("_notification", _notification);
        v("_focus", _focus);
        v("_itemTooltip", _itemTooltip);
        v("_weaponTooltip", _weaponTooltip);
        v("_highlightView", _highlightView);
        v("_raycastBlocker", _raycastBlocker);
        v("_windows", _windows);
    }

private:
    Window* FindExact(const std::type_info& type) const;
    void ReleaseFocusButton();
    void Open(Window& window, const WindowArgs& args);
    void OnWindowOpened(const WindowOpenedEvent&);
    void OnWindowClosed(const WindowClosedEvent&);
    // Enter with nothing focused presses the top window's default button; Escape closes the top
    // window if it may be closed, or with no window open (in a run) opens the settings; the
    // gamepad's B only closes.
    bool OnInterfaceAction(engine::InputAction action);
    engine::Routine FadeRoutine(engine::Ref<engine::CanvasGroup> group, float target, float time,
                                std::function<void()> callback);
    engine::Routine SlideRoutine(engine::Ref<engine::UIRect> rect, engine::Vec2 home,
                                 engine::Vec2 offset, float delay, float time);

    engine::Ref<engine::SceneObject> _hud;
    engine::Ref<engine::SceneObject> _navigator;
    engine::Ref<ScreenNotification> _notification;
    engine::Ref<engine::FocusHole> _focus;
    engine::Ref<engine::Tooltip> _itemTooltip;
    engine::Ref<engine::Tooltip> _weaponTooltip;
    engine::Ref<engine::SceneObject> _highlightView;
    engine::Ref<engine::SceneObject> _raycastBlocker;
    std::vector<engine::Ref<Window>> _windows;
    engine::Ref<engine::Button> _focusButton;
    int _focusClick = 0;
    bool _hudShown = false;
    unsigned _opened = 0;
    engine::Vec3 _navigationTarget{0};

    struct Running {
        engine::Ref<engine::Object> group;
        engine::RoutineHandle routine;
        engine::Vec2 home{0};  // slides: where the group rests
    };
    std::vector<Running> _fades;
    std::vector<Running> _slides;
};

inline UIManager* Game::UI() {
    return Get<UIManager>();
}

}  // namespace game
