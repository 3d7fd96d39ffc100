/*
 * Gives game code static access to the current world's physics, with defaults that search all
 * layers, include triggers and reach kMaxCastDistance. Casts fill RaycastHit values and return
 * whether or how many they found; overlaps fill a list of colliders. Code that has moved objects
 * since the last step calls SyncTransforms before it asks.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// The physics of the current world, for game code: queries, layers and gravity. PhysicsWorld
// documents what queries see and the order of their results.
class Physics {
public:
    static PhysicsWorld& Current();

    // `hit` is written only on success, so its old content survives a miss.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                        float maxDistance = kMaxCastDistance, LayerMask mask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Clears `hits` first, so results of several calls do not add up in one list.
    static size_t RaycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& hits,
                             float maxDistance = kMaxCastDistance, LayerMask mask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide);
    // The first collider on the segment from start to end.
    static bool Linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask mask = kAllLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
    static size_t SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                std::vector<RaycastHit>& hits, float maxDistance = kMaxCastDistance,
                                LayerMask mask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::Collide);
    static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kMaxCastDistance, LayerMask mask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide);
    // Overlaps also clear the list first; a radius below kMinExtent is raised to it.
    static size_t OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& colliders,
                                LayerMask mask = kAllLayers,
                                QueryTriggers triggers = QueryTriggers::Collide);
    // The points are the centres of the round ends, not the tips: (0, 0, 0) and (0, 2, 0) with
    // radius 0.5 cover heights from -0.5 to 2.5.
    static size_t OverlapCapsule(Vec3 point0, Vec3 point1, float radius,
                                 std::vector<Collider*>& colliders, LayerMask mask = kAllLayers,
                                 QueryTriggers triggers = QueryTriggers::Collide);
    // Takes half sizes: (1, 2, 3) makes a box 2 by 4 by 6.
    static size_t OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                             std::vector<Collider*>& colliders, LayerMask mask = kAllLayers,
                             QueryTriggers triggers = QueryTriggers::Collide);
    static void SyncTransforms();
    static Vec3 MoveAndSlide(Collider& collider, Vec3 motion, LayerMask mask = kAllLayers,
                             int iterations = 4);

    static void ApplySettings(const PhysicsSettings& settings);
    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
    // False for a layer outside 0 to 31, whichever the other is.
    static bool LayersCollide(int a, int b);
    static void SetLayerCollision(int a, int b, bool collide);
    static const std::string& LayerToName(int layer);
    static int NameToLayer(std::string_view name);
};

}  // namespace engine
