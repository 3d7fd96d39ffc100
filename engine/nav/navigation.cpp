/*
 * Forwards static queries to the active mesh of the current world's NavigationSystem, looked up
 * anew on each call. Outputs are reset first, so a missing mesh leaves no stale result.
 */
#include "engine/nav/navigation.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/navigation_system.h"

namespace engine {
namespace {

const NavMesh* ActiveMesh() {
    return World::Current().EnsureSystem<NavigationSystem>().ActiveMesh();
}

}  // namespace

bool Navigation::SamplePosition(Vec3 source, float maxDistance, NavHit& hit) {
    hit = NavHit{};
    const NavMesh* mesh = ActiveMesh();
    return mesh && mesh->SamplePosition(source, maxDistance, hit);
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavPath& path) {
    path = NavPath{};
    const NavMesh* mesh = ActiveMesh();
    // A partial path also returns true; path.status tells it from a complete one.
    return mesh && mesh->CalculatePath(from, to, path) != NavPathStatus::Invalid;
}

bool Navigation::HasMesh() {
    return ActiveMesh() != nullptr;
}

}  // namespace engine
