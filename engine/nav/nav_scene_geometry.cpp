/*
 * Turns a scene's colliders into navigation triangles, one collider at a time.
 */
#include "engine/nav/nav_scene_geometry.h"

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine {

NavGeometry GatherNavGeometry(const Scene& scene) {
    NavGeometry geometry;
    std::vector<Collider*> colliders;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(colliders);
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    for (const Collider* collider : colliders) {
        const Collider::NavRole role = collider->GetNavRole();
        if (role == Collider::NavRole::None || !collider->Enabled() || collider->IsTrigger())
            continue;
        // Emptied for each collider, since AppendWorldTriangles adds to them and Add counts
        // indices from the first vertex it is given.
        vertices.clear();
        indices.clear();
        collider->AppendWorldTriangles(vertices, indices);
        // None was skipped above, so a role other than Walkable counts as an obstacle.
        geometry.Add(
            role == Collider::NavRole::Walkable ? NavSurface::Walkable : NavSurface::Obstacle,
            vertices, indices);
    }
    return geometry;
}

}  // namespace engine
