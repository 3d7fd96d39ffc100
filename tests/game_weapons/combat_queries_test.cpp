/*
 * Checks the combat overlap queries against small scenes with known distances. One test runs a
 * sphere, a capsule and a box over the same three balls and expects the same two names each time,
 * so the shapes must share one filtering rule. The other goes from colliders to characters, where
 * one enemy may own several colliders but must be listed once.
 */
#include <algorithm>
#include "engine/physics/sphere_collider.h"

#include "engine/physics/collider.h"
#include "game/combat/character_queries.h"
#include "tests/game_weapons/weapons_fixture.h"

namespace game::test {
namespace {

class CombatQueriesTest : public WeaponsTest {
protected:
    engine::SceneObject* Ball(const std::string& name, engine::Vec3 at, int layer, bool trigger) {
        return SpawnObject(
            {{"name", name},
             {"layer", layer},
             {"position", {at.x, at.y, at.z}},
             {"components",
              {{{"type", "SphereCollider"}, {"_radius", 0.3}, {"_isTrigger", trigger}}}}});
    }
    // Sorted, so the comparisons do not depend on the order in which the query finds the
    // colliders.
    static std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> names;
        for (engine::Collider* c : colliders) names.push_back(c->Owner().Name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CombatQueriesTest, QueriesSkipThePassThroughLayerSeeTriggersAndLeaveOutTheOwner) {
    Character* hero = Shooter({}, {0, 0, 10});
    // Above the ground, reaching down into the owner's body.
    Ball("Trigger", {1, 3, 10}, 0, true);
    Ball("Solid", {-1, 3, 10}, 3, false);
    // Its centre is 1 m from the centre of the sphere query, well inside the 1.5 m radius, so only
    // its layer can keep it out.
    Ball("PassThrough", {0, 3, 11}, CombatQueries::COMBAT_IGNORED_LAYER, false);
    std::vector<engine::Collider*> found;
    ASSERT_TRUE(CombatQueries::Sphere(hero, {0, 3, 10}, 1.5f, found));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Solid", "Trigger"}));
    ASSERT_TRUE(CombatQueries::Capsule(hero, {0, 2.5f, 10}, {0, 3.5f, 10}, 1.5f, found));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Solid", "Trigger"}));
    ASSERT_TRUE(CombatQueries::Box(hero, {0, 3, 10}, engine::kIdentity, {1.5f, 1.5f, 1.5f}, found));
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Solid", "Trigger"}));
    EXPECT_FALSE(CombatQueries::Sphere(hero, {0, 1, 10}, 0.2f, found)) << "only its own body";
    // Without an owner to leave out, the same small sphere does find the body, which proves that
    // the miss above came from the owner rule and not from empty space.
    EXPECT_TRUE(CombatQueries::Sphere(nullptr, {0, 1, 10}, 0.2f, found));
}

TEST_F(CombatQueriesTest, TheEnemyFilterGivesEachValidEnemyOnce) {
    Character* hero = Shooter({}, {0, 0, 20});
    Character* enemy = Target("Enemy", {1.5f, 0, 20});
    Target("Dead", {-1.5f, 0, 20})->Kill();
    Spawn("Ally", {}, {0, 0, 21.5f});
    // A second collider of the enemy: a head hitbox.
    engine::Json withHead = Figure("Headed", {{"Owner", 1}, {"_maxShield", 0}}, {0, 0, 18.5f});
    withHead["children"].push_back(
        {{"name", "Head"},
         {"position", {0, 1.6, 0}},
         {"components",
          {{{"type", "SphereCollider"}, {"_radius", 0.2}}, {{"type", "CharacterHitbox"}}}}});
    Character* headed = Spawn(withHead);
    std::vector<Character*> enemies;
    ASSERT_TRUE(CombatQueries::EnemiesInSphere(*hero, {0, 1, 20}, 3, enemies));
    // Sorting by address only makes both lists comparable. A character listed twice would still
    // make them differ in length.
    std::sort(enemies.begin(), enemies.end());
    std::vector<Character*> expected{enemy, headed};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(enemies, expected);
    EXPECT_FALSE(CombatQueries::EnemiesInSphere(*hero, {0, 1, 30}, 3, enemies));
    // The list held two enemies from the query before, so a miss must also clear what the caller
    // passes in.
    EXPECT_TRUE(enemies.empty());
}

}  // namespace
}  // namespace game::test
