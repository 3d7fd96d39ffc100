#pragma once

#include <cstdint>
#include <random>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"

namespace scene_effects {

// Makes a character model look alive: its eyes and head turn toward a look point, it blinks by
// showing a closed-eyes object for a moment, and now and then it glances aside and back. The look
// direction runs from the look point to the head, so a head is built facing its object's back:
// its eyes' pupils sit on their own backs. Presentation only: the animator's object and what
// lies under it are left out of the state hash, and it draws from a generator of its own.
class CharacterHeadAnimator final : public engine::Component {
public:
    // Seconds a glance takes to go out and again to come back.
    static constexpr float GLANCE_DURATION = 2.0f;

    engine::Vec3 LookPoint() const { return _lookPoint; }
    void SetLookPoint(engine::Vec3 point) { _lookPoint = point; }
    engine::Vec3 LookVector() const { return _lookVector; }
    void SetLookVector(engine::Vec3 vector) { _lookVector = vector; }
    bool Blinking() const { return _blinks; }
    bool Glancing() const { return _looks; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        v("_eye1", _eye1, engine::kNotRequired);
        v("_eye2", _eye2, engine::kNotRequired);
        v("_head", _head, engine::kNotRequired);
        v("_eyesLookScale", _eyesLookScale);
        v("_headLookScale", _headLookScale);
        v("_maxLookScale", _maxLookScale);
        v("_blink", _blink, engine::kNotRequired);
        v("_blinkTime", _blinkTime, engine::AtLeast(0));
        v("_blinkInterval", _blinkInterval);
        v("_blinkIntervalDispersion", _blinkIntervalDispersion);
        v("_lookCurve", _lookCurve);
        v("_lookTime", _lookTime, engine::AtLeast(0));
        v("_lookInterval", _lookInterval);
        v("_lookIntervalDispersion", _lookIntervalDispersion);
        v("_characer", _characer, engine::kNotRequired);
        v("_test", _test, engine::kNotRequired);
        constexpr unsigned state = engine::kRuntime | engine::kPresentation;
        v("LookPoint", _lookPoint, state);
        v("LookVector", _lookVector, state);
        v("blinkTimer", _blinkTimer, state);
        v("lookTimer", _lookTimer, state);
        v("blinks", _blinks, state);
        v("looks", _looks, state);
    }

private:
    engine::Routine BlinkRoutine();
    engine::Routine LookRoutine();
    // Counts the timer down by a step; when it has run out draws the next interval and says so.
    bool RunOut(float& timer, float interval, float dispersion);
    engine::Vec3 HeadPosition() const;
    void Face(engine::SceneObject* part, float scale) const;
    engine::Vec3 InsideUnitSphere();

    engine::Ref<engine::SceneObject> _eye1, _eye2, _head;
    float _eyesLookScale = 1;
    float _headLookScale = 0.3f;
    float _maxLookScale = 1;  // not read
    engine::Ref<engine::SceneObject> _blink;
    float _blinkTime = 0.15f;
    float _blinkInterval = 4;
    float _blinkIntervalDispersion = 1;
    engine::AnimationCurve _lookCurve;  // not read
    float _lookTime = 1;
    float _lookInterval = 6;
    float _lookIntervalDispersion = 2;
    engine::Ref<engine::Component> _characer;  // not read
    engine::Ref<engine::SceneObject> _test;

    engine::Vec3 _lookPoint{0};
    engine::Vec3 _lookVector{0, 0, 1};
    float _blinkTimer = 0;
    float _lookTimer = 0;
    bool _blinks = false;
    bool _looks = false;
    std::mt19937_64 _random;
};

}  // namespace scene_effects
