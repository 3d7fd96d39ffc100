#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace game {

// The settings a row of the settings window changes; each is a field of the profile.
enum class SettingsParameter {
    AimAssist = 0,
    CameraFov = 1,
    CameraDistance = 2,
    Sensitivity = 3,
    Volume = 4,
    Ambience = 5,
    Sound = 6,
    Music = 7
};
constexpr std::array<engine::EnumName<SettingsParameter>, 8> EnumNames(SettingsParameter) {
    return {{{SettingsParameter::AimAssist, "AimAssist"},
             {SettingsParameter::CameraFov, "CameraFov"},
             {SettingsParameter::CameraDistance, "CameraDistance"},
             {SettingsParameter::Sensitivity, "Sensitivity"},
             {SettingsParameter::Volume, "Volume"},
             {SettingsParameter::Ambience, "Ambience"},
             {SettingsParameter::Sound, "Sound"},
             {SettingsParameter::Music, "Music"}}};
}

// One row of the settings: a toggle (aim assist) or a slider (the others) showing the profile's
// value. A change writes the profile and raises SettingsParameterChangedEvent, which the camera,
// the input and the audio follow.
class SettingsParameterView : public engine::Component {
public:
    static constexpr const char* ON = "@ON";
    static constexpr const char* OFF = "@OFF";

    // The value as shown: on or off (a localisation key), degrees of field of view, metres of
    // extra distance, a percentage of a volume.
    static std::string ValueText(SettingsParameter parameter, float value);

    SettingsParameter Parameter() const { return _parameter; }
    float Value() const;
    // Shows the profile's value without raising anything.
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_parameter", _parameter);
        v("_slider", _slider);
        v("_toggle", _toggle);
        v("_valueText", _valueText);
    }

private:
    void Write(float value);
    void ShowValue(float value);

    SettingsParameter _parameter = SettingsParameter::Volume;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Text> _valueText;
    int _sliderListener = 0;
    int _toggleListener = 0;
};

}  // namespace game
