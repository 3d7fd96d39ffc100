#pragma once

#include "game/core/events/event_enums.h"
#include "game/core/game_event.h"

namespace game {

class Audio;
class Window;
class UniversalButton;
class SettingsParameterView;

struct AudioStartedEvent : GameEvent {
    explicit AudioStartedEvent(game::Audio* audio) : Audio(audio) {}
    game::Audio* Audio;
};

struct AudioStoppedEvent : GameEvent {
    explicit AudioStoppedEvent(game::Audio* audio) : Audio(audio) {}
    game::Audio* Audio;
};

struct WindowOpenedEvent : GameEvent {
    explicit WindowOpenedEvent(game::Window* window) : Window(window) {}
    game::Window* Window;
};

struct WindowClosedEvent : GameEvent {
    explicit WindowClosedEvent(game::Window* window) : Window(window) {}
    game::Window* Window;
};

// After the button's own action and its scene event.
struct UniversalButtonPressedEvent : GameEvent {
    UniversalButtonPressedEvent(UniversalButton* button, CustomAction custom)
        : Button(button), Custom(custom) {}
    UniversalButton* Button;
    CustomAction Custom;
};

struct SettingsParameterChangedEvent : GameEvent {
    explicit SettingsParameterChangedEvent(SettingsParameterView* view) : View(view) {}
    SettingsParameterView* View;
};

struct LanguageChangedEvent : GameEvent {};

// The window manager's word on the player's touch gestures: off while any window is shown, and
// off on a return to the menu. The input manager follows it.
struct TouchGesturesEvent : GameEvent {
    explicit TouchGesturesEvent(bool enabled) : Enabled(enabled) {}
    bool Enabled;
};

// The main menu's play action: start a run with the character and difficulty the profile holds.
// The run checkpoint's owner answers it.
struct NewRunRequestedEvent : GameEvent {};

}  // namespace game
