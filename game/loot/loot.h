#pragma once

#include <string>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/field.h"

namespace game {

class PlayerManager;

// A pickup: it flies on an arc from where it was dropped to a point on the ground near the
// target, waits there, drifts to the player's character once it is near and claimable, and is
// claimed on contact. Pickups are pooled by the loot manager: released or claimed, one is only
// deactivated.
class Loot : public engine::Component {
public:
    static constexpr float ATTRACTION_ACCELERATION = 0.5f;
    static constexpr float MAX_ATTRACTION_SPEED = 5.0f;
    static constexpr float LANDING_SEARCH_DISTANCE = 20.0f;
    static constexpr float NEAR_LANDING_SEARCH = 1.0f;
    static constexpr float CLAIM_VFX_VALUE = 0.5f;

    virtual void Release();
    virtual bool CanClaim(const PlayerManager& player) const;
    void Drop(engine::Vec3 point) { Drop(point, point); }
    virtual void Claim(PlayerManager& player);
    virtual void Drop(engine::Vec3 from, engine::Vec3 target);

    bool Flying() const { return _flightTimer > 0; }
    engine::Vec3 EndPoint() const { return _end; }

    void FixedUpdate() override;
    // Out of use: its pool may hand it out again.
    void OnDisable() override;

    // Its place in the loot manager's pool of its kind; -1 outside a pool.
    int PoolIndex() const { return _poolIndex; }
    void SetPoolIndex(int index) { _poolIndex = index; }

    template <class V>
    void Visit(V& v) {
        v("_attractionRange", _attractionRange);
        v("_claimRange", _claimRange);
        v("_flyRange", _flyRange);
        v("_flySpeed", _flySpeed);
        v("_flyCurve", _flyCurve);
        v("_heightOffset", _heightOffset);
        v("_roationAnimationSpeed", _roationAnimationSpeed);
        v("_claimVFX", _claimVFX);
        v("StartPoint", _start, engine::kRuntime);
        v("EndPoint", _end, engine::kRuntime);
        v("ArcHeight", _arcHeight, engine::kRuntime);
        v("FlightDuration", _flightDuration, engine::kRuntime);
        v("FlightTimer", _flightTimer, engine::kRuntime);
        v("SpinAngle", _spinAngle, engine::kRuntime);
        v("AttractionSpeed", _attractionSpeed, engine::kRuntime);
    }

private:
    void Attract(PlayerManager& player, float step);

    float _attractionRange = 10.0f;
    float _claimRange = 1.0f;
    float _flyRange = 6.0f;
    float _flySpeed = 5.0f;
    engine::AnimationCurve _flyCurve;
    float _heightOffset = 0.5f;
    float _roationAnimationSpeed = 4.0f;
    std::string _claimVFX;

    engine::Vec3 _start{0};
    engine::Vec3 _end{0};
    float _arcHeight = 0;
    float _flightDuration = 0;
    float _flightTimer = 0;
    float _spinAngle = 0;
    float _attractionSpeed = 0;
    int _poolIndex = -1;
};

}  // namespace game
