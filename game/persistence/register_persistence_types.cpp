/*
 * Ties two manager types to their name strings in the registry from TypeRegistry::Get(), so a
 * lookup by name must come after this call.
 */
#include "game/persistence/register_persistence_types.h"

#include "engine/reflect/type_registry.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/session_manager.h"

namespace game {

void RegisterPersistenceTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<ProfileManager>("ProfileManager");
    types.Register<SessionManager>("SessionManager");
}

}  // namespace game
