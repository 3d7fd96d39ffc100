/*
 * Gives the AI its two targeting helpers, one that collects the enemies inside a sphere and one
 * that picks the nearest of a list of characters.
 */
#include "game/combat/ai_enemy_search.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"

namespace game {

std::vector<Character*> AIEnemiesInRadius(const Character& of, engine::Vec3 center, float radius) {
    std::vector<Character*> enemies;
    CombatQueries::EnemiesInSphere(of, center, radius, enemies);
    return enemies;
}

Character* AINearest(const std::vector<Character*>& characters, engine::Vec3 point) {
    Character* best = nullptr;
    float bestDistance = 0;
    for (Character* c : characters) {
        const engine::Vec3 d = c->Owner().Position() - point;
        // Squared lengths sort like real ones, so no root is taken; the strict comparison below
        // keeps the earlier entry on a tie.
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = c;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace game
