#pragma once

namespace game {

// Registers the persistence managers with the type registry, under their class names.
void RegisterPersistenceTypes();

}  // namespace game
