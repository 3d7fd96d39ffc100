#pragma once

#include <cstdint>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/combat/game_effect.h"
#include "game/combat/telegraph.h"

namespace game {

// A pooled object a skill throws, drops or raises (grenades, puddles, rocks, traps, columns,
// spheres): its view, the effects it plays, an optional ground marker and body. The skill that
// took it drives it; a claim number tells a later use of the same copy from an earlier one, so a
// routine of an earlier use never ends the object for a later one.
class SkillProp final : public engine::Component {
public:
    uint32_t Claim() { return ++_claim; }
    bool Claimed(uint32_t claim) const { return _claim == claim && Owner().ActiveSelf(); }

    // Places and shows the copy.
    void Place(engine::Vec3 position, engine::Quat rotation);
    void SetViewActive(bool active);
    void PlayImpact(float size);
    void PlayIdle(float size);
    void StopIdle();
    CircleTelegraph* Marker() const { return _marker.Get(); }
    LineTelegraph* Line() const { return _line.Get(); }
    engine::Rigidbody* Body() const { return _body.Get(); }

    void Awake() override;

    template <class V>
    void Visit(V& v) {
        v("_view", _view, engine::kNotRequired);
        v("_impactVFX", _impactVFX, engine::kNotRequired);
        v("_idleVFX", _idleVFX, engine::kNotRequired);
        v("_marker", _marker, engine::kNotRequired);
        v("_line", _line, engine::kNotRequired);
    }

private:
    engine::Ref<engine::SceneObject> _view;
    engine::Ref<GameEffect> _impactVFX;
    engine::Ref<GameEffect> _idleVFX;
    engine::Ref<CircleTelegraph> _marker;
    engine::Ref<LineTelegraph> _line;
    engine::Ref<engine::Rigidbody> _body;
    uint32_t _claim = 0;
};

// Moves a claimed prop from one point to another in the given time, lifted by height × the curve
// over the fraction flown; ends early when the claim is lost.
engine::Routine FlyProp(engine::Ref<SkillProp> prop, uint32_t claim, engine::Vec3 from,
                        engine::Vec3 to, float time, const engine::AnimationCurve* height,
                        float scale);
// Deactivates the prop after a delay unless a later use has claimed it.
engine::Routine RetireProp(engine::Ref<SkillProp> prop, uint32_t claim, float delay);

// Plays an effect of a skill (a child of it or of its prop) at a size, when the effect exists.
void PlayEffect(GameEffect* effect, float size = 1);
void PlayEffectAt(GameEffect* effect, engine::Vec3 position, float size = 1);
void StopEffect(GameEffect* effect);

}  // namespace game
