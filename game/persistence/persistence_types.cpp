/*
 * Enters the profile manager in the type registry, under a name written by hand.
 */
#include "game/persistence/persistence_types.h"

#include "engine/reflect/type_registry.h"
#include "game/persistence/profile_manager.h"

namespace game {

void RegisterPersistenceTypes() {
    engine::TypeRegistry::Get().Register<ProfileManager>("ProfileManager");
}

}  // namespace game
