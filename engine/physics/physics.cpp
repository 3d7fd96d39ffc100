/*
 * Forwards static calls to the PhysicsWorld of whichever world is current, so game code needs no
 * handle to it. Current() looks that system up anew for every call and nothing is kept here, so a
 * change of current world takes effect with the next call. Arguments and results pass through
 * unchanged except in Linecast, which turns two points into a ray, and LayersCollide, which asks
 * the collision matrix directly.
 */
#include "engine/physics/physics.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

PhysicsWorld& Physics::Current() {
    return engine::World::Current().EnsureSystem<PhysicsWorld>();
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, QueryTriggers triggers) {
    return Current().Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

size_t Physics::RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return Current().RaycastAll(origin, direction, hits, maxDistance, mask, triggers);
}

bool Physics::Linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask mask,
                       QueryTriggers triggers) {
    // The difference serves as direction and its length as range: from (0, 0, 0) to (3, 0, 4) the
    // ray reaches 5 units. Equal points give a zero direction and so no hit, and a segment longer
    // than kMaxCastDistance is cut to it by the cast.
    return Current().Raycast(start, end - start, hit, glm::length(end - start), mask, triggers);
}

size_t Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                              std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                              QueryTriggers triggers) {
    return Current().SphereCastAll(origin, radius, direction, hits, maxDistance, mask, triggers);
}

bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return Current().SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}

size_t Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                              LayerMask mask, QueryTriggers triggers) {
    return Current().OverlapSphere(center, radius, colliders, mask, triggers);
}

size_t Physics::OverlapCapsule(Vec3 point0, Vec3 point1, float radius,
                               std::vector<Collider*>& colliders, LayerMask mask,
                               QueryTriggers triggers) {
    return Current().OverlapCapsule(point0, point1, radius, colliders, mask, triggers);
}

size_t Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                           std::vector<Collider*>& colliders, LayerMask mask,
                           QueryTriggers triggers) {
    return Current().OverlapBox(center, halfExtents, rotation, colliders, mask, triggers);
}

void Physics::SyncTransforms() {
    Current().SyncTransforms();
}

Vec3 Physics::MoveAndSlide(Collider& collider, Vec3 motion, LayerMask mask, int iterations) {
    return Current().MoveAndSlide(collider, motion, mask, iterations);
}

void Physics::ApplySettings(const PhysicsSettings& settings) {
    // Only the world current at this moment takes the settings.
    Current().ApplySettings(settings);
}

Vec3 Physics::Gravity() {
    return Current().Gravity();
}

void Physics::SetGravity(Vec3 gravity) {
    Current().SetGravity(gravity);
}

bool Physics::LayersCollide(int a, int b) {
    return Current().LayerCollisions().Collides(a, b);
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    // Goes through PhysicsWorld rather than the matrix, because the world also has to call
    // RefreshAll after a changed pair.
    Current().SetLayerCollision(a, b, collide);
}

const std::string& Physics::LayerToName(int layer) {
    // The reference can point into the world's own name list, which ApplySettings replaces, so
    // copy the name to keep it.
    return Current().LayerName(layer);
}

int Physics::NameToLayer(std::string_view name) {
    return Current().NameToLayer(name);
}

}  // namespace engine
