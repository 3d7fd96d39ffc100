#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Character;

// The valid enemies of a character whose colliders reach into a sphere, each once, in the order
// the physics query reports their first collider.
std::vector<Character*> EnemyTargetsInRadius(const Character& of, engine::Vec3 center,
                                             float radius);

// The queries of weapons, projectiles, skills, aim assist and the AI. They see every layer but
// COMBAT_IGNORED_LAYER (where projectiles and other pass-through objects sit, so that they never
// block each other) and the lighting's layer, triggers included, and never the owner's own
// colliders. Each fills `out` (cleared first) and says whether anything is left.
class CombatQueries {
public:
    static constexpr int COMBAT_IGNORED_LAYER = 8;

    static bool Sphere(const Character* owner, engine::Vec3 center, float radius,
                       std::vector<engine::Collider*>& out);
    static bool Capsule(const Character* owner, engine::Vec3 point0, engine::Vec3 point1,
                        float radius, std::vector<engine::Collider*>& out);
    static bool Box(const Character* owner, engine::Vec3 center, engine::Quat rotation,
                    engine::Vec3 halfSize, std::vector<engine::Collider*>& out);

    // The characters of the colliders, each once in collider order, that the owner may attack.
    static bool Enemies(const Character& owner, const std::vector<engine::Collider*>& colliders,
                        std::vector<Character*>& out);

    // Query, then filter.
    static bool EnemiesInSphere(const Character& owner, engine::Vec3 center, float radius,
                                std::vector<Character*>& out);
    static bool EnemiesInCapsule(const Character& owner, engine::Vec3 point0, engine::Vec3 point1,
                                 float radius, std::vector<Character*>& out);
    static bool EnemiesInBox(const Character& owner, engine::Vec3 center, engine::Quat rotation,
                             engine::Vec3 halfSize, std::vector<Character*>& out);

    // The layers the queries see.
    static uint32_t Mask();
};

}  // namespace game
