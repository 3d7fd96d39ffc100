/*
 * Finds colliders and enemy characters inside a shape. Each CombatQueries shape asks the physics
 * engine for overlaps on the layers of Mask, then drops the owner's own colliders. The EnemiesIn
 * variants pass what is left to Enemies, which turns colliders into distinct characters.
 * EnemyTargetsInRadius stands apart: it searches all layers, ignores triggers and returns a list
 * of its own.
 */
#include "game/combat/character_queries.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "game/combat/character.h"
#include "scene_effects/light_layer.h"

namespace game {
namespace {

// The query's own scratch list, so that a query per fixed step allocates nothing once warm.
std::vector<engine::Collider*>& Scratch() {
    // One list serves the three EnemiesIn queries, so its contents last only until the next of
    // them runs. Callers get characters in their own out and never see this list.
    static std::vector<engine::Collider*> colliders;
    return colliders;
}

// Compares by pointer, and a null owner removes nothing. The result is false when the query found
// nothing or only the owner's own colliders.
bool WithoutOwner(const Character* owner, std::vector<engine::Collider*>& out) {
    if (owner && !out.empty()) {
        const auto& own = owner->Colliders();
        std::erase_if(out, [&](const engine::Collider* c) {
            return std::any_of(own.begin(), own.end(), [&](const engine::Ref<engine::Collider>& o) {
                return o.Get() == c;
            });
        });
    }
    return !out.empty();
}

}  // namespace

std::vector<Character*> EnemyTargetsInRadius(const Character& of, engine::Vec3 center,
                                             float radius) {
    std::vector<engine::Collider*> colliders;
    engine::Physics::OverlapSphere(center, radius, colliders, engine::kAllLayers,
                                   engine::QueryTriggers::Ignore);
    std::vector<Character*> enemies;
    for (engine::Collider* collider : colliders) {
        Character* c = Character::FromCollider(collider);
        // A figure with three colliders in the sphere comes up three times; the search keeps only
        // the first.
        if (c && of.IsValidEnemyTarget(c) &&
            std::find(enemies.begin(), enemies.end(), c) == enemies.end())
            enemies.push_back(c);
    }
    return enemies;
}

uint32_t CombatQueries::Mask() {
    // Starts from all layers and clears two bits, so a newly added layer is seen unless it is
    // excluded here as well.
    return ~engine::LayerBit(COMBAT_IGNORED_LAYER) & ~engine::LayerBit(scene_effects::LIGHT_LAYER);
}

bool CombatQueries::Sphere(const Character* owner, engine::Vec3 center, float radius,
                           std::vector<engine::Collider*>& out) {
    out.clear();
    engine::Physics::OverlapSphere(center, radius, out, Mask(), engine::QueryTriggers::Collide);
    return WithoutOwner(owner, out);
}

bool CombatQueries::Capsule(const Character* owner, engine::Vec3 point0, engine::Vec3 point1,
                            float radius, std::vector<engine::Collider*>& out) {
    out.clear();
    engine::Physics::OverlapCapsule(point0, point1, radius, out, Mask(),
                                    engine::QueryTriggers::Collide);
    return WithoutOwner(owner, out);
}

bool CombatQueries::Box(const Character* owner, engine::Vec3 center, engine::Quat rotation,
                        engine::Vec3 halfSize, std::vector<engine::Collider*>& out) {
    out.clear();
    engine::Physics::OverlapBox(center, halfSize, rotation, out, Mask(),
                                engine::QueryTriggers::Collide);
    return WithoutOwner(owner, out);
}

bool CombatQueries::Enemies(const Character& owner, const std::vector<engine::Collider*>& colliders,
                            std::vector<Character*>& out) {
    out.clear();
    for (engine::Collider* collider : colliders) {
        Character* c = Character::FromCollider(collider);
        // Colliders without a character are skipped. The duplicate search comes before
        // IsValidEnemyTarget, so a character already accepted is not judged again.
        if (c && std::find(out.begin(), out.end(), c) == out.end() && owner.IsValidEnemyTarget(c))
            out.push_back(c);
    }
    return !out.empty();
}

bool CombatQueries::EnemiesInSphere(const Character& owner, engine::Vec3 center, float radius,
                                    std::vector<Character*>& out) {
    auto& colliders = Scratch();
    // The returned flag can be ignored: given an empty list, Enemies clears out and returns false.
    Sphere(&owner, center, radius, colliders);
    return Enemies(owner, colliders, out);
}

bool CombatQueries::EnemiesInCapsule(const Character& owner, engine::Vec3 point0,
                                     engine::Vec3 point1, float radius,
                                     std::vector<Character*>& out) {
    auto& colliders = Scratch();
    Capsule(&owner, point0, point1, radius, colliders);
    return Enemies(owner, colliders, out);
}

bool CombatQueries::EnemiesInBox(const Character& owner, engine::Vec3 center, engine::Quat rotation,
                                 engine::Vec3 halfSize, std::vector<Character*>& out) {
    auto& colliders = Scratch();
    Box(&owner, center, rotation, halfSize, colliders);
    return Enemies(owner, colliders, out);
}

}  // namespace game
