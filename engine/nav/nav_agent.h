#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_path.h"

namespace engine {

class NavMesh;
namespace nav_detail {
struct Corridor;
}

// Plans a path over the active navigation mesh and walks its object along it, in fixed steps.
// The agent never leaves the mesh: every move slides along the surface. With UpdatePosition the
// agent writes its position into the object after each step, and follows the object (along the
// surface) when something else moved it; without, the owner reads NextPosition and moves the
// object itself. With UpdateRotation the object turns towards the walking direction.
//
// An agent binds to the mesh at the nearest walkable point within kBindDistance of its object when
// enabled, when warped and when a new mesh becomes active; with no point that near it stays off
// the mesh (plans nothing, moves nothing) until it is warped, re-enabled, or moved near the mesh
// (its object, or with SetNextPosition).
class NavAgent : public Component {
public:
    static constexpr float kBindDistance = 2.0f;

    NavAgent();
    ~NavAgent() override;

    template <class V>
    void Visit(V& v) {
        v("_speed", _speed);
        v("_angularSpeed", _angularSpeed);
        v("_acceleration", _acceleration);
        v("_stoppingDistance", _stoppingDistance);
    }

    // --- Steering settings.
    float Speed() const { return _speed; }
    void SetSpeed(float metresPerSecond) { _speed = metresPerSecond; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float metresPerSecondSquared) { _acceleration = metresPerSecondSquared; }
    // The agent brakes to stand this far (along the path) before the path's end.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float metres) { _stoppingDistance = metres; }
    bool UpdatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool update);
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }
    // A stopped agent brakes and stands but keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    // --- Path.
    // Plans at once; false (and no path) when the agent is off the mesh or the target is not near
    // it. An unreachable target gives a partial path to the nearest reachable point.
    bool SetDestination(Vec3 target);
    void ResetPath();
    bool HasPath() const { return _status != NavPathStatus::Invalid; }
    NavPathStatus PathStatus() const { return _status; }
    // The target last asked for.
    Vec3 Destination() const { return _destination; }
    // Where the path ends; the agent's own position without a path.
    Vec3 PathEnd() const;
    // The next corner of the path the agent heads for; its own position without a path.
    Vec3 SteeringTarget() const { return _steeringTarget; }
    // Along the path from the agent to its end; 0 without a path.
    float RemainingDistance() const;

    // --- Position.
    // Moves the agent (and with UpdatePosition its object) to position, snapped to the nearest
    // walkable point within kBindDistance; false, and off the mesh, when there is none. Clears
    // the path. A disabled agent's object is only moved there; the agent binds when enabled.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const { return _onMesh; }
    // The agent's simulated position.
    Vec3 NextPosition() const { return _position; }
    // Moves the simulated position towards position along the surface.
    void SetNextPosition(Vec3 position);
    Vec3 Velocity() const { return _velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    // Re-places the agent on a newly active mesh (or none).
    void Bind(const NavMesh* mesh);
    void Step(float step);

    bool PlaceAt(Vec3 position);
    void FollowTo(Vec3 position);
    void RefreshSteering();
    Vec3 SteerVelocity(float step) const;
    void Turn(float step);
    void WriteObjectPosition();

    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _stopped = false;

    const NavMesh* _mesh = nullptr;
    bool _onMesh = false;
    std::unique_ptr<nav_detail::Corridor> _corridor;
    NavPathStatus _status = NavPathStatus::Invalid;
    Vec3 _destination{0};
    Vec3 _position{0};
    Vec3 _velocity{0};
    Vec3 _steeringTarget{0};
    // Along the looked-ahead corners to the path's end; infinite while the end is farther on.
    float _endDistance = 0;
    // Where the object stood when the agent last wrote or read it, to notice outside moves.
    Vec3 _objectPosition{0};
};

}  // namespace engine
