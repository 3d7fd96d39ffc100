/*
 * Enters NavigationAgentManager in the engine's type registry, under the string that names it
 * there.
 */
#include "game/combat/combat_types.h"

#include "engine/reflect/type_registry.h"
#include "game/combat/navigation_agent_manager.h"

namespace game {

void RegisterCombatTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<NavigationAgentManager>("NavigationAgentManager");
}

}  // namespace game
