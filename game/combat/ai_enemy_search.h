#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game {

class Character;

// The AI's enemy search: the combat queries' sphere, filtered to enemies.
//
// The valid enemies of a character with a collider reaching into the sphere, each once, in the
// order the physics query reports them. The query sees every layer except the ignored one and
// trigger colliders too; the character's own colliders are left out.
std::vector<Character*> AIEnemiesInRadius(const Character& of, engine::Vec3 center, float radius);

// The one of the list closest to the point, or null for an empty list.
Character* AINearest(const std::vector<Character*>& characters, engine::Vec3 point);

}  // namespace game
