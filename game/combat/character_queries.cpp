#include "game/combat/character_queries.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/character.h"

namespace game {

std::vector<Character*> EnemyTargetsInRadius(const Character& of, engine::Vec3 center,
                                             float radius) {
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(center, radius, colliders, engine::kAllLayers,
                                   engine::QueryTriggers::Ignore);
    std::vector<Character*> enemies;
    for (engine::Collider* collider : colliders) {
        Character* c = Character::FromCollider(collider);
        if (c && of.IsValidEnemyTarget(c) &&
            std::find(enemies.begin(), enemies.end(), c) == enemies.end())
            enemies.push_back(c);
    }
    return enemies;
}

}  // namespace game
