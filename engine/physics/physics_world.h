#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class PhysicsSettings;
class Rigidbody;

// The simulation of one engine world, on Bullet. Created by the first collider or body that
// enables; steps inside every fixed step, with the fixed step's length: kinematic bodies and
// static colliders take their objects' poses first, dynamic bodies write theirs back after, then
// trigger and contact notifications go out.
//
// Queries see the colliders as the last step (or SyncTransforms) left them, with every change of
// a collider's fields, enabled flag or trigger flag, and of its object's layer, applied at once.
// Results come in a fixed order: casts by distance, then collider instance id; overlaps by collider
// instance id. Each collider appears once.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    SystemOrder Order() const override { return SystemOrder::Physics; }
    void OnFixedStep(float step) override;

    // --- Set-up.
    void ApplySettings(const PhysicsSettings& settings);
    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);
    const LayerCollisionMatrix& LayerCollisions() const;
    void SetLayerCollision(int a, int b, bool collide);
    // Empty for a layer without a name.
    const std::string& LayerName(int layer) const;
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;

    // --- Queries. Directions need not be unit length; a zero direction finds nothing.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                 QueryTriggers triggers);
    // Every collider along the ray. Returns the number of hits.
    size_t RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                      LayerMask mask, QueryTriggers triggers);
    // Colliders already overlapping the sphere at the origin come first, at distance 0 with the
    // origin as point and the reversed direction as normal.
    size_t SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::vector<RaycastHit>& hits,
                         float maxDistance, LayerMask mask, QueryTriggers triggers);
    // The first hit of SphereCastAll.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask, QueryTriggers triggers);
    size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                         LayerMask mask, QueryTriggers triggers);
    size_t OverlapCapsule(Vec3 point0, Vec3 point1, float radius, std::vector<Collider*>& colliders,
                          LayerMask mask, QueryTriggers triggers);
    size_t OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                      std::vector<Collider*>& colliders, LayerMask mask, QueryTriggers triggers);
    // Moves the colliders to where their objects are now, without stepping.
    void SyncTransforms();
    // The same for one collider without a Rigidbody, for code that places it by hand.
    void SyncTransform(Collider& collider);

    // --- Kinematic moves.
    // Moves a collider that has no Rigidbody (a kinematic mover: its object is placed, never
    // simulated) by motion, sliding along the solid colliders of the mask that it meets: each
    // contact takes the motion's part into that surface, for at most `iterations` contacts. What
    // it already touches or moves away from does not stop it. The object and the collider's place
    // in the simulation are updated at once, so the next query sees the new position. Returns the
    // distance covered. Throws std::logic_error for a collider on a body or not in this world.
    Vec3 MoveAndSlide(Collider& collider, Vec3 motion, LayerMask mask, int iterations = 4);

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    void Reshape(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Update(Rigidbody& body, bool reshape);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
