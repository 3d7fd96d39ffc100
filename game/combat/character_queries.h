#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

class Character;

// The valid enemies of a character whose colliders reach into a sphere, each once, in the order
// the physics query reports their first collider.
std::vector<Character*> EnemyTargetsInRadius(const Character& of, engine::Vec3 center,
                                             float radius);

}  // namespace game
