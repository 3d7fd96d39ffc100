#pragma once

namespace game {

// Content rules of combat that warn without failing the check: a weapon whose multistrike is
// above MULTISTRIKE_WARNING fires that many projectiles a shot, which is seldom meant.
void AddCombatContentChecks();

inline constexpr float MULTISTRIKE_WARNING = 10;

}  // namespace game
