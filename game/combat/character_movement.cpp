// Movement, turning and the dash of a character.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {
namespace {

constexpr float kMaxRiseSpeed = 2.0f;
constexpr float kFallAcceleration = 5.0f;
constexpr float kMovingInput = 0.1f;

// Callers pass rate * dt as t, which a long step can push past 1: at 12 per second, 0.1 s gives
// 1.2. The clamp makes that land on b instead of overshooting it.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f));
}

// The limit applies to the squared length. NaN compares false and so counts as not zero, which is
// why finiteness is tested separately.
bool IsZero(engine::Vec3 v) {
    return glm::dot(v, v) < Character::UNAIMED;
}

bool IsFinite(engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The input lasts for one MovementUpdate, which clears it, so steady walking needs a call before
// each update. While _target is set, moving does not change the facing.
void Character::Move(engine::Vec3 direction, float speedFactor) {
    if (_dead || !IsFinite(direction) || !std::isfinite(speedFactor)) return;
    _moveInput = direction;
    _speedFactor = speedFactor;
    if (IsZero(_target)) TurnTowards(direction);
}

void Character::Rotate(engine::Vec3 direction) {
    if (_dead) return;
    TurnTowards(direction);
}

void Character::Stop() {
    _moveInput = engine::Vec3(0);
}

// Replaces an earlier push of the same step; pushes do not add up.
void Character::Push(engine::Vec3 vector) {
    if (IsFinite(vector)) _pushInput = vector;
}

void Character::TurnTowards(engine::Vec3 direction) {
    // Only the ground-plane part turns the figure: with none (no input, or aiming straight up or
    // down) it keeps facing where it faces.
    const engine::Vec3 flat(direction.x, 0, direction.z);
    if (!IsFinite(flat) || IsZero(flat)) return;
    engine::SceneObject& self = engine::Component::Owner();
    const engine::Quat current = self.Rotation();
    const engine::Quat wanted = engine::LookRotation(glm::normalize(flat), engine::kUp, current);
    // q and -q are the same rotation, hence the abs. Within about 0.16 degrees the wanted rotation
    // is taken as it is; a larger turn is limited by MAX_TURN_DEGREES per call.
    const engine::Quat next = std::abs(glm::dot(current, wanted)) > 0.999999f
                                  ? wanted
                                  : engine::RotateTowards(current, wanted, MAX_TURN_DEGREES);
    if (engine::Rigidbody* body = _body.Get())
        body->SetRotation(next);
    else
        self.SetRotation(next);
}

void Character::SetMoving(bool moving) {
    _moving = moving;
    AnimatorBool(_animatorMoving, "Moving", moving);
}

void Character::MovementUpdate(float dt) {
    const float maxSpeed = ModedMaxSpeed();
    if (IsZero(_moveInput)) {
        _moveVelocity = Lerp(_moveVelocity, engine::Vec3(0), 8 * dt);
        _moveDirection = Lerp(_moveDirection, engine::Vec3(0), 4 * dt);
    } else {
        // The input gives only the direction. Its length does not change the speed; _speedFactor
        // does.
        const engine::Vec3 v = engine::SafeNormalize(_moveInput) * _speedFactor * maxSpeed;
        _moveVelocity = Lerp(_moveVelocity, v, 12 * dt);
        _moveDirection = Lerp(_moveDirection, engine::SafeNormalize(v), 12 * dt);
    }
    if (!_dashing) {
        // With dt 0.02 an impulse above maxSpeed loses 24 % per step, a smaller one 8 %. A dash
        // keeps its impulse undamped until DashRoutine clears _dashing.
        const float t = glm::length(_impulse) > maxSpeed ? 12 * dt : 4 * dt;
        _impulse = Lerp(_impulse, engine::Vec3(0), t);
    }
    _externalVelocity = Lerp(_externalVelocity, _pushInput, 4 * dt);

    if (engine::Rigidbody* body = _body.Get()) {
        engine::Vec3 velocity = _externalVelocity + _moveVelocity + _impulse;
        // The height part comes from the body and replaces the sum's own y, so pushes and dashes
        // act only along the ground. Rising at 3 with dt 0.02 gives 2 - 0.1 = 1.9.
        velocity.y = std::min(body->Velocity().y, kMaxRiseSpeed) - kFallAcceleration * dt;
        body->SetVelocity(velocity);
    }

    const bool moving = glm::length(_moveInput) > kMovingInput;
    SetMoving(moving);
    TriggerGlyphs(moving ? GlyphTrigger::Move : GlyphTrigger::Stand);

    if (engine::Animator* animator = _animator.Get()) {
        const engine::Vec3 local =
            engine::Component::Owner().InverseTransformDirection(_moveDirection);
        animator->SetFloat("VelocityX", local.x);
        animator->SetFloat("VelocityY", local.z);
        if (_maxSpeed > 0)
            animator->SetFloat("Speed", _speedFactor * maxSpeed / _maxSpeed * _moveAnimationSpeed);
    }

    // Clearing has to come last, since the steps above read these inputs. Without a new Move or
    // Push the next update slows the character down.
    _pushInput = engine::Vec3(0);
    _moveInput = engine::Vec3(0);
    _speedFactor = 1;
}

bool Character::Dash() {
    return Dash(IsZero(_moveDirection) ? engine::Component::Owner().Forward() : _moveDirection);
}

bool Character::Dash(engine::Vec3 direction) {
    if (_dead || _dashing || _dashCooldownTimer > 0 || !IsFinite(direction)) return false;
    // Both start together, so the cooldown also runs during the dash. With a cooldown of 0 or less
    // only _dashing holds back the next one.
    Restart(_dashCooldownRoutine, DashCooldownCountdown());
    Restart(_dashRoutine, DashRoutine(direction));
    return true;
}

engine::Routine Character::DashCooldownCountdown() {
    _dashCooldownTimer = std::max(0.0f, ModedDashCooldown());
    while (_dashCooldownTimer > 0) {
        co_await engine::NextFixedStep{};
        _dashCooldownTimer = std::max(0.0f, _dashCooldownTimer - engine::Time::FixedDeltaTime());
    }
}

engine::Routine Character::DashRoutine(engine::Vec3 direction) {
    _dashing = true;
    GameEvents::Raise(DashStartedEvent(this));
    AnimatorTrigger(_animatorDash, "Dash");
    // Distance over time: covering 3 units in 0.2 s, for example, would take a speed of 15. The
    // impulse is not cleared at the end; MovementUpdate fades it out.
    _impulse = engine::SafeNormalize(direction) * (_dashRange / DASH_DURATION);
    co_await engine::WaitFixedSeconds{DASH_DURATION};
    _dashing = false;
    GameEvents::Raise(DashEndedEvent(this));
}

}  // namespace game
