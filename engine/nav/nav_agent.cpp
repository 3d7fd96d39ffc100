/*
 * Moves an agent over the navigation mesh in fixed steps, with a Detour corridor holding its
 * polygons from the current position to the path's end. PlaceAt binds it to the mesh and drops the
 * path, SetDestination fills the corridor, and Step follows outside moves, refreshes the steering,
 * moves along the surface and writes the result to the object. _position is the simulated place
 * and _objectPosition the object's last written one; comparing the object with the latter reveals
 * outside moves. Calls on the mesh are guarded by _onMesh or by having a path.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/detail/detour_mesh.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation_system.h"

namespace engine {
namespace {

// Smaller differences between the object and the agent are rounding, not a move.
constexpr float kMovedTolerance = 1e-4f;
// Corners looked ahead per step: the next one steers, the rest tell whether the end is near.
constexpr int kLookAheadCorners = 4;

Vec3 Horizontal(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

NavAgent::NavAgent() : _corridor(std::make_unique<nav_detail::Corridor>()) {
    // One more than a planned corridor can hold, as the corridor wants.
    if (!_corridor->path.init(nav_detail::kMaxPathPolys + 1)) throw std::bad_alloc();
}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() {
    // Set before registering, because Bind starts from _position when the agent does not drive its
    // object.
    _position = Owner().Position();
    World::Current().EnsureSystem<NavigationSystem>().Register(*this);
}

void NavAgent::OnDisable() {
    // Uses GetSystem, so disabling does not create a system just to leave it.
    if (auto* system = World::Current().GetSystem<NavigationSystem>()) system->Unregister(*this);
    _mesh = nullptr;
    _onMesh = false;
    _status = NavPathStatus::Invalid;
    _velocity = Vec3(0);
}

void NavAgent::SetUpdatePosition(bool update) {
    _updatePosition = update;
    // Off the mesh, the object's own position is where the next step tries to bind.
    if (update && _onMesh && IsActiveAndEnabled()) WriteObjectPosition();
}

void NavAgent::Bind(const NavMesh* mesh) {
    _mesh = mesh;
    // An agent that drives its object binds where the object is; otherwise its own simulated
    // position counts.
    PlaceAt(_updatePosition ? Owner().Position() : _position);
}

// FindNearest leaves nearest alone when it finds nothing, so an unbound agent keeps the requested
// position. The corridor restarts on the found polygon, or on 0, and the path and velocity are
// lost either way.
bool NavAgent::PlaceAt(Vec3 position) {
    Vec3 nearest = position;
    const dtPolyRef ref = _mesh ? _mesh->Detail().FindNearest(position, kBindDistance, nearest) : 0;
    _onMesh = ref != 0;
    _position = nearest;
    _corridor->path.reset(ref, &_position.x);
    _status = NavPathStatus::Invalid;
    _velocity = Vec3(0);
    _steeringTarget = _position;
    WriteObjectPosition();
    return _onMesh;
}

bool NavAgent::Warp(Vec3 position) {
    if (!IsActiveAndEnabled()) {
        // Placed when it is enabled.
        Owner().SetPosition(position);
        // Kept in step with the object, although OnEnable reads the object again.
        _position = position;
        return false;
    }
    return PlaceAt(position);
}

void NavAgent::FollowTo(Vec3 position) {
    // Off the mesh there is no surface to slide along, so this tries to bind instead. On the mesh
    // the path survives the move.
    if (!_onMesh) {
        PlaceAt(position);
        return;
    }
    // A move Detour cannot make leaves the agent where it was.
    if (!_corridor->path.movePosition(&position.x, &_mesh->Detail().Query(),
                                      &_mesh->Detail().Filter()))
        return;
    // Read back from the corridor, since Detour may have stopped or slid the move at an edge.
    const float* p = _corridor->path.getPos();
    _position = Vec3(p[0], p[1], p[2]);
}

void NavAgent::SetNextPosition(Vec3 position) {
    if (IsActiveAndEnabled()) FollowTo(position);
}

bool NavAgent::SetDestination(Vec3 target) {
    // Stored even if planning fails, so Destination reports the last request, not a reachable
    // point.
    _destination = target;
    if (!_onMesh) {
        _status = NavPathStatus::Invalid;
        return false;
    }
    std::vector<dtPolyRef> polys;
    Vec3 end(0);
    _status =
        _mesh->Detail().PlanCorridor(_corridor->path.getFirstPoly(), _position, target, polys, end);
    // The old path must go as well, so the corridor shrinks to the polygon the agent stands on.
    if (_status == NavPathStatus::Invalid)
        _corridor->path.reset(_corridor->path.getFirstPoly(), &_position.x);
    else
        _corridor->path.setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
    // Makes SteeringTarget valid at once instead of after the next step.
    RefreshSteering();
    return _status != NavPathStatus::Invalid;
}

// The velocity is left alone: without a path SteerVelocity aims for zero, so the agent brakes over
// the next steps.
void NavAgent::ResetPath() {
    _status = NavPathStatus::Invalid;
    _corridor->path.reset(_corridor->path.getFirstPoly(), &_position.x);
    _steeringTarget = _position;
}

Vec3 NavAgent::PathEnd() const {
    if (!HasPath()) return _position;
    const float* end = _corridor->path.getTarget();
    return {end[0], end[1], end[2]};
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    NavPath path;
    // Straightens the whole corridor on each call, unlike _endDistance, which knows only the
    // corners looked ahead.
    _mesh->Detail().StraightPath(_position, PathEnd(), _corridor->path.getPath(),
                                 _corridor->path.getPathCount(), path.corners);
    return path.Length();
}

void NavAgent::RefreshSteering() {
    _steeringTarget = _position;
    // Infinity stands for an end not yet in sight, which disables both braking and the overshoot
    // limit in SteerVelocity.
    _endDistance = std::numeric_limits<float>::infinity();
    if (!HasPath()) return;
    float corners[kLookAheadCorners * 3];
    unsigned char flags[kLookAheadCorners];
    dtPolyRef polys[kLookAheadCorners];
    const int count =
        _corridor->path.findCorners(corners, flags, polys, kLookAheadCorners,
                                    &_mesh->Detail().Query(), &_mesh->Detail().Filter());
    if (count == 0) {
        // Standing on the end already.
        _endDistance = 0;
        return;
    }
    _steeringTarget = Vec3(corners[0], corners[1], corners[2]);
    // Without the end flag on the last corner the path goes on beyond the four, so the distance
    // stays infinite.
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) return;
    Vec3 from = _position;
    _endDistance = 0;
    // Sums the legs from the agent on: a corner 3 away and the end 4 beyond it give 7.
    for (int i = 0; i < count; ++i) {
        Vec3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        _endDistance += glm::distance(from, corner);
        from = corner;
    }
}

// step must be above zero, as it divides below. The braking speed is sqrt(2 * a * left): with
// acceleration 8 and speed 3.5, 1 m left allows 4 and so the full 3.5, while 0.25 m left allows
// only 2.
Vec3 NavAgent::SteerVelocity(float step) const {
    Vec3 desired(0);
    const float left = _endDistance - _stoppingDistance;
    if (HasPath() && !_stopped && left > 0) {
        // Brake so as to come to rest where the stopping distance begins.
        float speed = std::min(_speed, std::sqrt(2 * _acceleration * left));
        desired = SafeNormalize(Horizontal(_steeringTarget - _position)) * speed;
    }
    // _acceleration * step is the change allowed in one step: 8 * 0.02 = 0.16 m/s.
    Vec3 velocity = MoveTowards(Horizontal(_velocity), desired, _acceleration * step);
    // Never overshoot the stopping point within one step.
    const float reach = std::max(left, 0.0f) / step;
    // With 0.05 m left and a step of 0.02 the limit is 2.5 m/s. At or past the stopping point it
    // is 0, so the agent stands at once; without a path there is no limit.
    if (HasPath() && glm::length(velocity) > reach) velocity = SafeNormalize(velocity) * reach;
    return velocity;
}

void NavAgent::Turn(float step) {
    if (!_updateRotation) return;
    const Vec3 heading = Horizontal(_velocity);
    // Near standstill the direction is mostly rounding noise, so the object keeps its rotation.
    if (glm::length(heading) < 1e-3f) return;
    SceneObject& owner = Owner();
    const Quat current = owner.Rotation();
    const Quat wanted = LookRotation(heading, kUp, current);
    // At 120 degrees per second a step of 0.02 turns at most 2.4 degrees.
    owner.SetRotation(RotateTowards(current, wanted, _angularSpeed * step));
}

void NavAgent::WriteObjectPosition() {
    if (!_updatePosition) return;
    SceneObject& owner = Owner();
    owner.SetPosition(_position);
    // Read back rather than copied from _position, so that rounding inside the object is not taken
    // for an outside move.
    _objectPosition = owner.Position();
}

void NavAgent::Step(float step) {
    if (_updatePosition) {
        const Vec3 objectPosition = Owner().Position();
        // An object that did not move is not followed, so an agent off the mesh does not search
        // again every step.
        if (glm::distance(objectPosition, _objectPosition) > kMovedTolerance)
            FollowTo(objectPosition);
    }
    if (!_onMesh) return;
    RefreshSteering();
    // Taken after following the object, so an outside move does not show up in the velocity.
    const Vec3 before = _position;
    const Vec3 wanted = _position + SteerVelocity(step) * step;
    if (wanted != before && _corridor->path.movePosition(&wanted.x, &_mesh->Detail().Query(),
                                                         &_mesh->Detail().Filter())) {
        const float* p = _corridor->path.getPos();
        _position = Vec3(p[0], p[1], p[2]);
    }
    // Measured from the real move, so an agent held up by an edge slows down. Turn reads this
    // value and has to come after it.
    _velocity = (_position - before) / step;
    Turn(step);
    WriteObjectPosition();
}

}  // namespace engine
