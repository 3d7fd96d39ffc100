/*
 * Ensures the current world has a NavigationSystem once the component awakes.
 */
#include "engine/nav/nav_mesh_settings.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_system.h"

namespace engine {

void NavMeshSettings::Awake() {
    World::Current().EnsureSystem<NavigationSystem>();
}

}  // namespace engine
