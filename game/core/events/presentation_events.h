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

// A looping sound reached the end of its clip.
struct AudioFinishedEvent : GameEvent {
    explicit AudioFinishedEvent(game::Audio* audio) : Audio(audio) {}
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

}  // namespace game
