/*
 * Runs a camera rig on the fixed step: look input becomes yaw and pitch, then knockback, recoil,
 * shake and collision are applied before the pivot eases toward the followed character. Presets
 * reach the steps through two shared values, the desired holder position and the field of view,
 * written either by a blending routine or at once. Shake, Recoil and Knockback only set up timers
 * and targets, which the matching steps consume later. Weapon, warp and window events switch the
 * preset or place the rig anew.
 */
#include "game/player/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/persistence/profile_manager.h"
#include "game/player/input_manager.h"
#include "game/presentation/settings_window.h"

namespace game {
namespace {

// Share of the remaining gap to close in one step. The clamp at 1 makes a high speed or long step
// land on the target instead of overshooting it: speed 20 with a 0.02 s step closes 0.4 of the
// gap.
float Rate(float speed, float step) {
    return std::clamp(speed * step, 0.0f, 1.0f);
}

// Into (-180, 180], so that looking 10 degrees up reads -10 and not 350.
float SignedDegrees(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so a single correction is enough: -190
    // becomes 170.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

constexpr engine::LayerMask kProbeLayers = engine::kAllLayers &
                                           ~engine::LayerBit(CameraController::IGNORED_LAYER_A) &
                                           ~engine::LayerBit(CameraController::IGNORED_LAYER_B);

}  // namespace

void CameraController::Awake() {
    SwitchCameraPreset(CameraPresetType::Default);
    // Without a default preset the player's settings would never reach the camera: frame it
    // neutrally at the pivot, which they may modify.
    if (!_currentPreset) {
        CameraPreset neutral;
        neutral.CanBeModified = true;
        ApplyPreset(neutral, false);
    }
    GameEvents::Subscribe<WeaponSelectedEvent>(this, &CameraController::OnWeaponSelected);
    GameEvents::Subscribe<CharacterWarpedEvent>(this, &CameraController::OnCharacterWarped);
    GameEvents::Subscribe<WindowClosedEvent>(this, &CameraController::OnWindowClosed);
    SkillCamera::Register(this);
}

void CameraController::OnDestroy() {
    SkillCamera::Unregister(this);
}

engine::Vec3 CameraController::Forward() const {
    // The camera node also carries the preset's rotation, so its forward can differ from that of
    // the pivot.
    if (engine::Camera* camera = _camera.Get()) return camera->Owner().Forward();
    return Owner().Forward();
}

// --- Presets.

void CameraController::SwitchCameraPreset(CameraPresetType type) {
    auto it = std::find_if(_cameraPresets.begin(), _cameraPresets.end(),
                           [type](const CameraPreset& p) { return p.Preset == type; });
    if (it != _cameraPresets.end()) ApplyPreset(*it, false);
}

void CameraController::SwitchCameraPreset(WeaponAnimationLayer stance) {
    auto it =
        std::find_if(_cameraPresetStancePairs.begin(), _cameraPresetStancePairs.end(),
                     [stance](const CameraPresetStancePair& p) { return p.Stance == stance; });
    if (it != _cameraPresetStancePairs.end()) SwitchCameraPreset(it->Preset);
}

void CameraController::ApplyPreset(const CameraPreset& preset, bool immediate) {
    _currentPreset = preset;
    // The running blend has to stop first, or it would go on writing its own values over those of
    // the new preset.
    StopRoutine(_transition);
    _transition.Reset();
    if (immediate)
        SetPresetValues(EndValues(preset));
    else
        _transition = StartRoutine(Transition(preset, PRESET_SWITCH_TIME));
}

CameraController::PresetValues CameraController::EndValues(const CameraPreset& preset) const {
    PresetValues end{preset.Position, preset.Rotation, BASE_FOV + preset.AddedFOV};
    if (preset.CanBeModified) {
        const float fov = CustomCameraFov();
        end.fov += fov;
        // Where the player's field of view falls in its range selects the depth compensation. With
        // a range of 0 to 20, a setting of 5 gives k = 0.25, and compensations of -1 and 3 then
        // yield 0. An empty range uses the minimum and avoids dividing by zero.
        const float k = _maxFov == _minFov
                            ? 0.0f
                            : std::clamp((fov - _minFov) / (_maxFov - _minFov), 0.0f, 1.0f);
        const float compensation =
            _minFovCompensation + (_maxFovCompensation - _minFovCompensation) * k;
        // Backwards is negative z, so a larger distance setting moves the holder further behind
        // the pivot.
        end.holderPosition += engine::Vec3(0, 0, compensation - CustomCameraDistance());
    }
    return end;
}

// The preset is taken by value because the routine lives on across its suspensions, when a
// reference to the caller's preset might no longer be valid.
engine::Routine CameraController::Transition(CameraPreset preset, float duration) {
    // Starts from the values in force now, so a preset switched in the middle of a blend carries
    // on from there without a jump.
    const PresetValues start{_desiredHolderPosition,
                             _camera ? _camera->Owner().LocalRotation() : engine::kIdentity,
                             _cameraFov};
    const PresetValues end = EndValues(preset);
    float t = 0;
    while (t < 1) {
        const float e = std::clamp(_presetSwitchCurve.Evaluate(t), 0.0f, 1.0f);
        SetPresetValues({start.holderPosition + (end.holderPosition - start.holderPosition) * e,
                         engine::Nlerp(start.rotation, end.rotation, e),
                         start.fov + (end.fov - start.fov) * e});
        co_await engine::NextFixedStep{};
        // With a 0.02 s step and a duration of 0.5 s, t grows by 0.04, so the blend takes about 25
        // steps.
        t += engine::Time::FixedDeltaTime() / duration;
    }
    // The loop never evaluates the curve at t = 1, so the exact end is written here, whatever
    // value the curve finishes on.
    SetPresetValues(end);
}

void CameraController::SetPresetValues(const PresetValues& values) {
    _desiredHolderPosition = values.holderPosition;
    _cameraFov = values.fov;
    if (_camera) _camera->Owner().SetLocalRotation(values.rotation);
}

// --- Placement.

Character* CameraController::FollowTarget() const {
    return _followTarget.Get();
}

engine::Vec3 CameraController::FollowPoint(const Character& character) const {
    return character.BodySocket() + _followOffset;
}

void CameraController::SetFollow(Character* character) {
    _followTarget = character;
    // Null only detaches the rig, which stays where it stands.
    if (!character) return;
    Owner().SetPosition(FollowPoint(*character));
    Jumped();
    // The position jumps but the stance's preset still blends in. Without an active weapon the
    // present framing is kept.
    if (const Weapon* weapon = character->ActiveWeapon()) SwitchCameraPreset(weapon->Stance());
}

void CameraController::Jumped() {
    Owner().SnapPose();
    _snapAtNextStep = true;
}

void CameraController::SetRotation(engine::Quat rotation) {
    const engine::Vec3 angles = engine::ToEuler(rotation);
    _yaw = angles.y;
    _pitch = angles.x;
    // _pitch holds the raw Euler angle until the next step normalises and clamps it, so the turn
    // made here needs the same treatment to match that step.
    const float pitch = std::clamp(SignedDegrees(_pitch), _minYAngle, _maxYAngle);
    Owner().SetRotation(engine::Euler(pitch - _recoilPitch, _yaw, 0));
}

// A camera placed for a view (the menu's) shows it as it was set up, whatever the run before left
// in the rig: the framing at once, no kick, push or shake carried over.
void CameraController::SetPosition(engine::Vec3 position) {
    // Dropped first, or the next fixed step would start pulling the rig back toward the character.
    _followTarget = nullptr;
    Owner().SetPosition(position);
    _knockback = _knockbackTimeLeft = 0;
    _recoilPitch = _recoilTimeLeft = _recoilCooldownLeft = 0;
    _shakeTimeLeft = _shakeCooldownLeft = 0;
    _shakeVector = engine::Vec3(0);
    if (_forwardHolder) _forwardHolder->SetLocalPosition(engine::Vec3(0));
    if (_camera) _camera->Owner().SetLocalPosition(engine::Vec3(0));
    auto preset = std::find_if(_cameraPresets.begin(), _cameraPresets.end(),
                               [](const auto& p) { return p.Preset == CameraPresetType::Default; });
    if (preset != _cameraPresets.end()) ApplyPreset(*preset, true);
    // ApplyPreset changes only the desired position, which the collision step would approach
    // gradually. Writing the holder directly shows the framing at once.
    if (_cameraHolder) _cameraHolder->SetLocalPosition(_desiredHolderPosition);
    Jumped();
}

// --- Effects.

void CameraController::Shake(float strength) {
    _shakeTimeLeft = _shakeTime;
    if (_shakeCooldownLeft > 0) return;
    // The first draw gets its own variable because C++ leaves the evaluation order of function
    // arguments open, and swapped draws would give a different direction from the same seed.
    const uint64_t first = _shakeRandom();
    _shakeVector = engine::Random::OnUnitSphereFromDraws(first, _shakeRandom()) * strength;
    _shakeCooldownLeft = _shakeCooldown;
}

void CameraController::Recoil(float amount) {
    if (_recoilCooldownLeft > 0) return;
    _recoilTarget = amount;
    _recoilTimeLeft = _recoilPitchTime;
    _recoilCooldownLeft = _recoilCooldown;
}

void CameraController::Knockback() {
    _knockbackTimeLeft = _knockbackTime;
}

// --- Settings.

float CameraController::CustomCameraDistance() const {
    const ProfileManager* profile = Game::Installed() ? Game::Profile() : nullptr;
    return profile ? profile->CameraDistance() : 0.0f;
}

float CameraController::CustomCameraFov() const {
    const ProfileManager* profile = Game::Installed() ? Game::Profile() : nullptr;
    return profile ? profile->CameraFov() : 0.0f;
}

float CameraController::CustomCameraSensitivity() const {
    const ProfileManager* profile = Game::Installed() ? Game::Profile() : nullptr;
    return profile ? profile->Sensitivity() : _sensitivity;
}

// --- Every fixed step.

// The look turns on the fixed steps, as the rig does: a finger's movement turns the camera by the
// same angle at any frame rate.
void CameraController::Look(float step) {
    const InputManager* input = Game::Input();
    if (_externalInput) {
        // Pitch is subtracted because looking up is negative, while upward input is positive.
        _yaw += InputX * step;
        _pitch -= InputY * step;
    } else if (input && input->Enabled) {
        // Touches turn it only while the game takes them: behind the menu a finger still down
        // from the run must not swing the view round.
        const float sensitivity = CustomCameraSensitivity();
        _yaw += input->Turn().x * sensitivity * step;
        _pitch -= input->Turn().y * sensitivity * step;
    }
    // One turn is added or removed per step, which is enough while a step turns by less than a
    // full circle: 365 becomes 5.
    if (_yaw > 360.0f) _yaw -= 360.0f;
    if (_yaw < 0.0f) _yaw += 360.0f;
}

void CameraController::FixedUpdate() {
    const float step = engine::Time::FixedDeltaTime();
    Look(step);
    if (_snapAtNextStep) {
        _snapAtNextStep = false;
        Owner().SnapPose();  // held for the rest of this step, whatever it moves
    }
    // Looking and snapping work without the child nodes, but the steps below dereference all
    // three.
    if (!_camera || !_cameraHolder || !_forwardHolder) return;
    StepKnockback(step);
    StepRecoil(step);
    // The limit is stored back into _pitch, so input pushed past it does not pile up and reversing
    // takes effect at once. Recoil is subtracted afterwards and may therefore carry the view
    // beyond the limit.
    _pitch = std::clamp(SignedDegrees(_pitch), _minYAngle, _maxYAngle);
    Owner().SetRotation(engine::Euler(_pitch - _recoilPitch, _yaw, 0));
    StepShake(step);
    _camera->SetFieldOfView(_cameraFov);
    // Has to follow the turn above, since the probe runs along the rig's new orientation.
    StepCollision(step);
    if (const Character* target = FollowTarget()) {
        const engine::Vec3 at = Owner().Position();
        Owner().SetPosition(at + (FollowPoint(*target) - at) * Rate(FOLLOW_SPEED, step));
    }
}

void CameraController::StepKnockback(float step) {
    if (_knockbackTimeLeft > 0) {
        // Closes a fixed share of the gap each step while the timer runs, then decays toward zero
        // the same way. With the default offset of 3, speed 15 and a 0.02 s step, the push goes 0,
        // 0.9, 1.53.
        _knockback += (_knockbackOffset - _knockback) * Rate(_knockbackAttackSpeed, step);
        _knockbackTimeLeft -= step;
    } else {
        _knockback -= _knockback * Rate(_knockbackReleaseSpeed, step);
    }
    _forwardHolder->SetLocalPosition(engine::Vec3(0, 0, _knockback));
}

void CameraController::StepRecoil(float step) {
    if (_recoilTimeLeft > 0) {
        // The kick is kept apart from _pitch, so as it decays the view settles back on the
        // player's own aim.
        _recoilPitch += (_recoilTarget - _recoilPitch) * Rate(_recoilPitchTransformSpeed, step);
        _recoilTimeLeft -= step;
    } else {
        _recoilPitch -= _recoilPitch * Rate(_recoilTransformSpeed, step);
    }
    if (_recoilCooldownLeft > 0) _recoilCooldownLeft -= step;
}

void CameraController::StepShake(float step) {
    engine::SceneObject& camera = _camera->Owner();
    engine::Vec3 target(0);
    if (_shakeTimeLeft > 0) {
        const auto phase = static_cast<float>(engine::Time::TimeSinceStartup()) * _shakeFrequency;
        // Swings along the stored direction and fades linearly with the time left: with 0.15 s of
        // 0.3 s remaining, the amplitude is half. Once the time is up the target is zero and the
        // camera eases back to its holder.
        target = _shakeVector * std::sin(phase) * _shakeOffset * (_shakeTimeLeft / _shakeTime);
        _shakeTimeLeft -= step;
    }
    const engine::Vec3 at = camera.LocalPosition();
    camera.SetLocalPosition(at + (target - at) * Rate(_shakeTransformSpeed, step));
    if (_shakeCooldownLeft > 0) _shakeCooldownLeft -= step;
}

void CameraController::StepCollision(float step) {
    const engine::Vec3 from = Owner().Position();
    // The probe extends past the holder's place, so scenery just behind the camera already pulls
    // it in.
    const engine::Vec3 to =
        Owner().TransformPoint(_desiredHolderPosition + engine::Vec3(0, 0, -COLLISION_REACH));
    const float reach = glm::distance(from, to);
    engine::RaycastHit hit;
    if (reach > 1e-5f &&
        engine::Physics::Linecast(from, to, hit, kProbeLayers, engine::QueryTriggers::Ignore)) {
        // The clear fraction of the probe scales the whole offset. At unit scale an offset of z =
        // -4 gives a probe 5 long; a hit at 2.5 makes r = 0.5 and puts the holder at z = -2, short
        // of the surface.
        const float r = std::min(glm::distance(from, hit.point) / reach, 1.0f);
        _cameraHolder->SetLocalPosition(_desiredHolderPosition * r);
    } else {
        // Pulling in is immediate, while moving back out is eased, so the view does not leap when
        // the obstacle clears.
        const engine::Vec3 at = _cameraHolder->LocalPosition();
        _cameraHolder->SetLocalPosition(at +
                                        (_desiredHolderPosition - at) * Rate(HOLDER_SPEED, step));
    }
}

// --- Events.

void CameraController::OnWeaponSelected(const WeaponSelectedEvent& e) {
    const Character* target = FollowTarget();
    if (!target || e.Character != target) return;
    if (e.Weapon) SwitchCameraPreset(e.Weapon->Stance());
}

void CameraController::OnCharacterWarped(const CharacterWarpedEvent& e) {
    Character* target = FollowTarget();
    if (!target || e.Character != target) return;
    // SetFollow leaves a snap pending for the next step, which also covers the turn made right
    // after it.
    SetFollow(target);
    SetRotation(e.Rotation);
}

// Re-applied at once so that a changed field of view or distance shows without a blend.
void CameraController::OnWindowClosed(const WindowClosedEvent& e) {
    if (!FollowTarget() || !_currentPreset || !dynamic_cast<const SettingsWindow*>(e.Window))
        return;
    // Copied because ApplyPreset assigns to _currentPreset, and its parameter would otherwise
    // refer to the object being assigned.
    const CameraPreset current = *_currentPreset;
    ApplyPreset(current, true);
}

}  // namespace game
