#include "scene_effects/character_head_animator.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "scene_effects/look_math.h"

namespace scene_effects {

using engine::Vec3;

void CharacterHeadAnimator::Awake() {
    Owner().SetPresentation(true);
    // The run's seed, not a draw: the simulation's generator stays untouched.
    _random.seed(engine::Random::CurrentSeed());
}

void CharacterHeadAnimator::Start() {
    if (engine::SceneObject* blink = _blink.Get()) blink->SetActive(false);
    if (engine::SceneObject* test = _test.Get()) _lookPoint = test->Position();
}

Vec3 CharacterHeadAnimator::HeadPosition() const {
    const engine::SceneObject* head = _head.Get();
    return head ? head->Position() : Owner().Position();
}

void CharacterHeadAnimator::Face(engine::SceneObject* part, float scale) const {
    if (!part) return;
    const Vec3 forward = Owner().Forward();
    const Vec3 look = LerpClamped(forward, _lookVector, engine::Clamp01(scale));
    part->SetRotation(engine::LookRotation(look, engine::kUp, part->Rotation()));
}

void CharacterHeadAnimator::FixedUpdate() {
    const engine::SceneObject* test = _test.Get();
    if (!test) return;
    // A glance moves the look point itself; the target takes it back when the glance is over.
    if (!_looks) _lookPoint = test->Position();
    Vec3 v = NormalizeOrZero(HeadPosition() - _lookPoint);
    const Vec3 forward = Owner().Forward();
    const float f2 = glm::dot(forward, forward);
    if (f2 >= std::numeric_limits<float>::min()) v -= forward * (glm::dot(v, forward) / f2);
    _lookVector = SlerpVector(forward, NormalizeOrZero(v), glm::length(v));
    Face(_eye1.Get(), _eyesLookScale);
    Face(_eye2.Get(), _eyesLookScale);
    Face(_head.Get(), _headLookScale);

    if (RunOut(_blinkTimer, _blinkInterval, _blinkIntervalDispersion) && !_blinks)
        StartRoutine(BlinkRoutine());
    if (RunOut(_lookTimer, _lookInterval, _lookIntervalDispersion) && !_looks)
        StartRoutine(LookRoutine());
}

bool CharacterHeadAnimator::RunOut(float& timer, float interval, float dispersion) {
    const float dt = engine::Time::FixedDeltaTime();
    if (timer > 0) timer -= dt;
    // Half a step of slack: a whole number of steps summed in floats may leave a crumb, and an
    // interval should end on the step nearest to it, not one late.
    if (timer > dt * 0.5f) return false;
    timer = engine::Random::RangeFromDraw(interval - dispersion, interval + dispersion, _random());
    return true;
}

Vec3 CharacterHeadAnimator::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(engine::Random::RangeFromDraw(-1.0f, 1.0f, _random()),
                     engine::Random::RangeFromDraw(-1.0f, 1.0f, _random()),
                     engine::Random::RangeFromDraw(-1.0f, 1.0f, _random()));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

engine::Routine CharacterHeadAnimator::BlinkRoutine() {
    _blinks = true;
    if (engine::SceneObject* blink = _blink.Get()) blink->SetActive(true);
    co_await engine::WaitScaledSeconds{_blinkTime};
    if (engine::SceneObject* blink = _blink.Get()) blink->SetActive(false);
    _blinks = false;
}

engine::Routine CharacterHeadAnimator::LookRoutine() {
    _looks = true;
    const float dt = engine::Time::FixedDeltaTime();
    Vec3 start = _lookPoint;
    const Vec3 aside = HeadPosition() + Owner().Forward() * 2.0f + InsideUnitSphere();
    float timer = GLANCE_DURATION;
    while (timer > 0) {
        timer -= dt;
        _lookPoint = SlerpVector(start, aside, 1 - timer / GLANCE_DURATION);
        co_await engine::NextFixedStep{};
    }
    co_await engine::WaitScaledSeconds{_lookTime};
    // Back to the target, where the next step looks, so that the eyes do not jump at the end.
    start = _lookPoint;
    timer = GLANCE_DURATION;
    while (timer > 0) {
        timer -= dt;
        const engine::SceneObject* test = _test.Get();
        const Vec3 back = test ? test->Position() : HeadPosition() + Owner().Forward();
        _lookPoint = SlerpVector(start, back, 1 - timer / GLANCE_DURATION);
        co_await engine::NextFixedStep{};
    }
    _looks = false;
}

}  // namespace scene_effects
