#pragma once

namespace game {

// Registers the combat managers with the type registry, under their class names.
void RegisterCombatTypes();

}  // namespace game
