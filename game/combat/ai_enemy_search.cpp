#include "game/combat/ai_enemy_search.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"

namespace game {

std::vector<Character*> AIEnemiesInRadius(const Character& of, engine::Vec3 center, float radius) {
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(center, radius, colliders,
                                   engine::kAllLayers & ~(1u << AI::SIGHT_IGNORED_LAYER),
                                   engine::QueryTriggers::Collide);
    const auto& own = of.Colliders();
    std::vector<Character*> enemies;
    for (engine::Collider* collider : colliders) {
        if (std::find(own.begin(), own.end(), collider) != own.end()) continue;
        Character* c = Character::FromCollider(collider);
        if (c && of.IsValidEnemyTarget(c) &&
            std::find(enemies.begin(), enemies.end(), c) == enemies.end())
            enemies.push_back(c);
    }
    return enemies;
}

Character* AINearest(const std::vector<Character*>& characters, engine::Vec3 point) {
    Character* best = nullptr;
    float bestDistance = 0;
    for (Character* c : characters) {
        const engine::Vec3 d = c->Owner().Position() - point;
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace game
