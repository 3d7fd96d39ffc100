/*
 * Registers both navigation components; content knows them by these strings, so changing one would
 * break content that uses it.
 */
#include "engine/nav/register_nav_types.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterNavTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<NavMeshSettings>("NavMeshSettings");
    registry.Register<NavAgent>("NavAgent");
}

}  // namespace engine
