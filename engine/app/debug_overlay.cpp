/*
 * Collects coloured line segments from the world's colliders and its active navigation mesh, if it
 * has one, for the debug view.
 */
#include "engine/app/debug_overlay.h"

#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"

namespace engine {

std::vector<DebugLine> DebugOverlayLines(const World& world) {
    std::vector<DebugLine> lines;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    world.ForEachLive([&](Component& c) {
        auto* collider = dynamic_cast<const Collider*>(&c);
        if (!collider) return;
        // Cleared, not remade, so that their storage serves the next collider; without this,
        // earlier triangles would be drawn again.
        vertices.clear();
        indices.clear();
        collider->AppendWorldTriangles(vertices, indices);
        Color color =
            collider->IsTrigger() ? Color{1, 0.9f, 0.2f, 0.8f} : Color{0.3f, 1, 0.4f, 0.8f};
        // Three indices make a triangle, and (e + 1) % 3 closes it: edges 0-1, 1-2 and 2-0. An
        // edge shared by two triangles is added twice.
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            for (int e = 0; e < 3; ++e)
                lines.push_back(
                    {vertices[indices[i + e]], vertices[indices[i + (e + 1) % 3]], color});
    });
    if (auto* navigation = world.GetSystem<NavigationSystem>())
        if (const NavMesh* mesh = navigation->ActiveMesh()) {
            NavDebugGeometry geometry = mesh->DebugGeometry();
            // Lifted a little so the edges show over the ground they lie on.
            const Vec3 lift{0, 0.05f, 0};
            // Edges come as pairs of end points; a lone last point would be skipped.
            for (size_t i = 0; i + 1 < geometry.edges.size(); i += 2)
                lines.push_back(
                    {geometry.edges[i] + lift, geometry.edges[i + 1] + lift, {0.2f, 0.9f, 1, 1}});
        }
    return lines;
}

}  // namespace engine
