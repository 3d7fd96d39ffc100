#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"
#include "game/combat/skill_camera.h"
#include "game/player/camera_preset.h"

namespace game {

class Character;
struct CharacterWarpedEvent;
struct WeaponSelectedEvent;
struct WindowClosedEvent;

// The over-the-shoulder camera rig. Its own transform is the pivot, placed at the follow point and
// turned by pitch and yaw; under it the forward holder takes the knockback along its z, the camera
// holder sits at the preset's offset (pulled in when scenery stands in the way), and the camera
// takes the preset's rotation, the field of view and the shake.
//
// Look input turns the rig, the rig moves and preset transitions blend every fixed step: where the
// camera looks from is where the player aims from, so it follows the simulation's clock (and
// holds while the game is paused).
class CameraController final : public engine::Component, public SkillCamera {
public:
    static constexpr float BASE_FOV = 31.5f;
    static constexpr float PRESET_SWITCH_TIME = 0.5f;
    static constexpr float FOLLOW_SPEED = 20.0f;
    static constexpr float HOLDER_SPEED = 2.0f;
    static constexpr float COLLISION_REACH = 1.0f;
    // Layers the pull-in probe looks through.
    static constexpr int IGNORED_LAYER_A = 8;
    static constexpr int IGNORED_LAYER_B = 9;

    // The first preset of that type, blended in; nothing happens when there is none.
    void SwitchCameraPreset(CameraPresetType type);
    // The preset paired with the stance; nothing happens without a pair.
    void SwitchCameraPreset(WeaponAnimationLayer stance);

    // Follows the character from now on, jumping to it at once.
    void SetFollow(Character* character);
    // Takes yaw and pitch from the rotation, and turns the rig to them at once.
    void SetRotation(engine::Quat rotation);
    // Stands free at the position in the default framing, at once and with the effects of the
    // run before (knockback, recoil, shake) gone.
    void SetPosition(engine::Vec3 position);

    // Restarts the decay; a new direction only once the cooldown is over, drawn from the rig's own
    // generator: whether a stage has a rig never moves the shared generator's later rolls.
    void Shake(float strength) override;
    // Where the camera looks: the direction the player's skills are thrown along.
    engine::Vec3 Forward() const override;
    // A pitch kick, ignored during the cooldown.
    void Recoil(float amount);
    void Knockback();

    // The player's settings, or the neutral values before the game is installed.
    float CustomCameraDistance() const;
    float CustomCameraFov() const;
    float CustomCameraSensitivity() const;
    float ReferenceCameraSensitivity() const { return _sensitivity; }

    const std::optional<CameraPreset>& CurrentPreset() const { return _currentPreset; }
    float CameraFov() const { return _cameraFov; }
    engine::Camera* Camera() const { return _camera.Get(); }
    Character* FollowTarget() const;
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }

    // Look input in degrees per second, used instead of the touches when the input is external.
    float InputX = 0;
    float InputY = 0;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_externalInput", _externalInput);
        v("_cameraHolder", _cameraHolder, engine::kRequired);
        v("_forwardHolder", _forwardHolder, engine::kRequired);
        v("_camera", _camera, engine::kRequired);
        v("_sensitivity", _sensitivity);
        v("_minYAngle", _minYAngle);
        v("_maxYAngle", _maxYAngle);
        v("_minFov", _minFov);
        v("_maxFov", _maxFov);
        v("_minFovCompensation", _minFovCompensation);
        v("_maxFovCompensation", _maxFovCompensation);
        v("_cameraPresets", _cameraPresets);
        v("_cameraPresetStancePairs", _cameraPresetStancePairs);
        v("_presetSwitchCurve", _presetSwitchCurve);
        v("_followOffset", _followOffset);
        v("_shakeOffset", _shakeOffset);
        v("_shakeCooldown", _shakeCooldown);
        v("_shakeTime", _shakeTime);
        v("_shakeFrequency", _shakeFrequency);
        v("_shakeTransformSpeed", _shakeTransformSpeed);
        v("_recoilPitchTime", _recoilPitchTime);
        v("_recoilCooldown", _recoilCooldown);
        v("_recoilPitchTransformSpeed", _recoilPitchTransformSpeed);
        v("_recoilTransformSpeed", _recoilTransformSpeed);
        v("_knockbackTime", _knockbackTime);
        v("_knockbackAttackSpeed", _knockbackAttackSpeed);
        v("_knockbackReleaseSpeed", _knockbackReleaseSpeed);
        v("_knockbackOffset", _knockbackOffset);
    }

private:
    struct PresetValues {
        engine::Vec3 holderPosition;
        engine::Quat rotation;
        float fov;
    };

    void ApplyPreset(const CameraPreset& preset, bool immediate);
    PresetValues EndValues(const CameraPreset& preset) const;
    engine::Routine Transition(CameraPreset preset, float duration);
    void SetPresetValues(const PresetValues& values);
    engine::Vec3 FollowPoint(const Character& character) const;
    // Drawn at the new place at once, not swept there; the turn and framing the next step makes
    // after the jump are not swept either.
    void Jumped();

    void Look(float step);
    void StepKnockback(float step);
    void StepRecoil(float step);
    void StepShake(float step);
    void StepCollision(float step);

    void OnWeaponSelected(const WeaponSelectedEvent& e);
    void OnCharacterWarped(const CharacterWarpedEvent& e);
    void OnWindowClosed(const WindowClosedEvent& e);

    bool _externalInput = false;
    engine::Ref<engine::SceneObject> _cameraHolder;
    engine::Ref<engine::SceneObject> _forwardHolder;
    engine::Ref<engine::Camera> _camera;
    float _sensitivity = 400.0f;
    float _minYAngle = -25.0f;
    float _maxYAngle = 45.0f;
    float _minFov = 0;
    float _maxFov = 0;
    float _minFovCompensation = 0;
    float _maxFovCompensation = 0;
    std::vector<CameraPreset> _cameraPresets;
    std::vector<CameraPresetStancePair> _cameraPresetStancePairs;
    engine::AnimationCurve _presetSwitchCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vec3 _followOffset{0};
    float _shakeOffset = 0.4f;
    float _shakeCooldown = 0.2f;
    float _shakeTime = 0.3f;
    float _shakeFrequency = 40.0f;
    float _shakeTransformSpeed = 15.0f;
    float _recoilPitchTime = 0.1f;
    float _recoilCooldown = 0.14f;
    float _recoilPitchTransformSpeed = 10.0f;
    float _recoilTransformSpeed = 3.0f;
    float _knockbackTime = 0.2f;
    float _knockbackAttackSpeed = 15.0f;
    float _knockbackReleaseSpeed = 8.0f;
    float _knockbackOffset = 3.0f;

    engine::Ref<Character> _followTarget;
    std::optional<CameraPreset> _currentPreset;
    engine::RoutineHandle _transition;
    float _cameraFov = BASE_FOV;
    float _yaw = 0;
    float _pitch = 0;
    engine::Vec3 _desiredHolderPosition{0};
    engine::Vec3 _shakeVector{0};
    std::mt19937_64 _shakeRandom{0x5a4e};
    float _shakeTimeLeft = 0;
    float _shakeCooldownLeft = 0;
    float _recoilTarget = 0;
    float _recoilTimeLeft = 0;
    float _recoilCooldownLeft = 0;
    float _recoilPitch = 0;
    float _knockbackTimeLeft = 0;
    float _knockback = 0;
    bool _snapAtNextStep = false;
};

}  // namespace game
