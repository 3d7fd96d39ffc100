#pragma once

namespace game {

// Content rules of combat. A melee weapon needs a reach (its _aoe): a blade of no length never
// meets anyone. A weapon whose multistrike is above MULTISTRIKE_WARNING is only warned of: that
// many projectiles a shot is seldom meant.
void AddCombatContentChecks();

inline constexpr float MULTISTRIKE_WARNING = 10;

}  // namespace game
