/*
 * Ties one settings row to one field of the profile, in both directions. Refresh carries the
 * profile's value to the widgets and the label, and Write carries a widget's change to the profile
 * and then to the label. Each value travels as a float, with on and off as 1 and 0, so that a
 * slider and a toggle share the same path. Both directions end by raising the changed event.
 */
#include "game/presentation/settings_parameter_view.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "game/core/events/presentation_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/persistence/profile_manager.h"
#include "game/player/camera_controller.h"
#include "game/presentation/localization_manager.h"

namespace game {
namespace {

// A result longer than 31 characters is cut off rather than written past the buffer, and it is
// still terminated.
std::string Printed(const char* format, float value) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

// Aim assist becomes 1 or 0; the others are passed on in the profile's own units. A parameter
// outside the enum reads as 0.
float Read(const ProfileManager& p, SettingsParameter parameter) {
    switch (parameter) {
        case SettingsParameter::AimAssist:
            return p.AimAssist() ? 1.0f : 0.0f;
        case SettingsParameter::CameraFov:
            return p.CameraFov();
        case SettingsParameter::CameraDistance:
            return p.CameraDistance();
        case SettingsParameter::Sensitivity:
            return p.Sensitivity();
        case SettingsParameter::Volume:
            return p.Volume();
        case SettingsParameter::Ambience:
            return p.Ambience();
        case SettingsParameter::Sound:
            return p.Sound();
        case SettingsParameter::Music:
            return p.Music();
    }
    return 0;
}

// The counterpart of Read, and both need a case for a new parameter: one without a case here would
// be dropped silently.
void Store(ProfileManager& p, SettingsParameter parameter, float value) {
    switch (parameter) {
        case SettingsParameter::AimAssist:
            // Anything above one half means on, so exactly 0.5 is off. Refresh and ValueText use
            // the same limit.
            p.SetAimAssist(value > 0.5f);
            break;
        case SettingsParameter::CameraFov:
            p.SetCameraFov(value);
            break;
        case SettingsParameter::CameraDistance:
            p.SetCameraDistance(value);
            break;
        case SettingsParameter::Sensitivity:
            p.SetSensitivity(value);
            break;
        case SettingsParameter::Volume:
            p.SetVolume(value);
            break;
        case SettingsParameter::Ambience:
            p.SetAmbience(value);
            break;
        case SettingsParameter::Sound:
            p.SetSound(value);
            break;
        case SettingsParameter::Music:
            p.SetMusic(value);
            break;
    }
}

}  // namespace

// The callbacks capture this row, so their ids are kept for OnDestroy to remove them before the
// row is gone.
void SettingsParameterView::Awake() {
    if (engine::Slider* slider = _slider.Get())
        _sliderListener = slider->OnValueChanged().Add([this](float v) { Write(v); });
    if (engine::Toggle* toggle = _toggle.Get())
        _toggleListener =
            toggle->OnValueChanged().Add([this](bool on) { Write(on ? 1.0f : 0.0f); });
}

void SettingsParameterView::OnDestroy() {
    if (engine::Slider* slider = _slider.Get()) slider->OnValueChanged().Remove(_sliderListener);
    if (engine::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged().Remove(_toggleListener);
}

// Without a profile the value is 0, which a toggle shows as off.
float SettingsParameterView::Value() const {
    const ProfileManager* profile = Game::Profile();
    return profile ? Read(*profile, _parameter) : 0.0f;
}

void SettingsParameterView::Refresh() {
    float value = Value();
    if (engine::Slider* slider = _slider.Get()) slider->SetValue(value, false);
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(value > 0.5f, false);
    ShowValue(value);
    // Raised here although nothing was written, so listeners also hear of a row each time it is
    // enabled.
    GameEvents::Raise(SettingsParameterChangedEvent(this));
}

void SettingsParameterView::Write(float value) {
    ProfileManager* profile = Game::Profile();
    // Without a profile the change is dropped: the label keeps its text and no event is raised.
    if (!profile) return;
    Store(*profile, _parameter, value);
    // The value is read back so that the label shows what the profile holds, even if a setter
    // stores something other than what it was given.
    ShowValue(Read(*profile, _parameter));
    GameEvents::Raise(SettingsParameterChangedEvent(this));
}

// What the player reads beside a row, in the player's terms; the profile keeps its own units.
std::string SettingsParameterView::ValueText(SettingsParameter parameter, float value) {
    switch (parameter) {
        case SettingsParameter::AimAssist:
            return value > 0.5f ? ON : OFF;
        case SettingsParameter::CameraFov:
            // The profile keeps the degrees added to the framing's own field of view.
            return Printed("%.0f\u00b0", CameraController::BASE_FOV + value);
        case SettingsParameter::CameraDistance:
            // And the metres the camera stands farther back.
            return Printed("+%.1f m", value);
        case SettingsParameter::Sensitivity:
            // Rounds to the nearest whole number, with halves going away from zero: 2.5 reads as
            // 3.
            return std::to_string(std::lround(value));
        case SettingsParameter::Volume:
        case SettingsParameter::Ambience:
        case SettingsParameter::Sound:
        case SettingsParameter::Music:
            // Volumes are kept as fractions, so 0.25 reads as 25%.
            return std::to_string(std::lround(value * 100)) + "%";
    }
    return {};
}

void SettingsParameterView::ShowValue(float value) {
    engine::Text* text = _valueText.Get();
    if (!text) return;
    const std::string shown = ValueText(_parameter, value);
    // On and off are words of the player's language, and follow it when it changes.
    LocalizationManager* localization = Game::Localization();
    // Of the texts ValueText makes, only ON and OFF begin with '@', so numbers are shown as they
    // are. Without a localization manager the key itself is shown.
    text->SetText(localization && shown.starts_with('@') ? localization->Get(shown, *text) : shown);
}

}  // namespace game
