#pragma once

namespace game {

// Makes the persistence managers known to the content loader by their class names.
void RegisterPersistenceTypes();

}  // namespace game
