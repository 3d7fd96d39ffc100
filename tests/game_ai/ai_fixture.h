/*
 * Gives AI tests a ready yard to fight in and short ways to fill it and run it. The constructor
 * loads the content, spawns the floor, builds the navigation mesh from it and then spawns the game
 * root, whose agent manager the tests reach through a member. A test then spawns an enemy and
 * perhaps a player, and steps the world with RunUntil. The states seen on the way collect in a
 * list that Passed searches.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/world.h"
#include "engine/nav/navigation_system.h"
#include "game/combat/ai.h"
#include "game/combat/navigation_agent_manager.h"
#include "game/core/game.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {

// A 40 m walled-in floor with a navigation mesh, a game root holding the navigation agent
// manager, and figures with an AI and a gun.
class AITest : public CombatTest {
public:
    // Uses EXPECT throughout because gtest's ASSERT macros return from the function, which a
    // constructor does not allow. A test body therefore still runs after a failed setup.
    AITest() {
        // The shipped projectile templates, for the guns.
        const engine::LoadErrors errors =
            engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        // The floor box is 1 m thick and centred at -0.5, so its top lies at height 0. The wall
        // stands on it at z = 10, from x = -3 to 3 and 2 m high.
        engine::Json floor = {
            {"name", "Yard"},
            {"components",
             {{{"type", "NavMeshSettings"}, {"_agentRadius", 0.4}, {"_agentHeight", 1.8}}}},
            {"children",
             {{{"name", "Floor"},
               {"position", {0, -0.5, 0}},
               {"components",
                {{{"type", "BoxCollider"}, {"_size", {40, 1, 40}}, {"_navRole", 1}}}}},
              {{"name", "Wall"},
               {"position", {0, 1, 10}},
               {"components",
                {{{"type", "BoxCollider"}, {"_size", {6, 2, 1}}, {"_navRole", 2}}}}}}}};
        yard = SpawnObject(floor)->GetScene();
        // The build comes after the spawn because the mesh is made from the colliders already in
        // the scene.
        EXPECT_TRUE(world.EnsureSystem<engine::NavigationSystem>().Build(*yard));
        // The _managers entry is a path through the object names, so "Game" and its child "Agents"
        // must keep the names used there.
        SpawnObject(
            {{"name", "Game"},
             {"components", {{{"type", "Game"}, {"_managers", {"/Game/Agents"}}}}},
             {"children",
              {{{"name", "Agents"}, {"components", {{{"type", "NavigationAgentManager"}}}}}}}});
        manager = Game::Get<NavigationAgentManager>();
        EXPECT_NE(manager, nullptr);
    }

    // The AI's settings over calm defaults: no roaming far, no dodging, no repositioning.
    static engine::Json AIFields(engine::Json fields = engine::Json::object()) {
        engine::Json ai = {{"type", "AI"},
                           {"_type", 1},
                           {"_chaseRange", 0.5},
                           {"_searchRange", 12},
                           {"_idleTime", {0.5, 0.5}},
                           {"_roamRange", {1, 2}},
                           {"_tauntTime", 0.3},
                           {"_aimSpeed", 20},
                           {"_attackTime", {1, 1}},
                           {"_dodgeChance", 0},
                           {"_repositionChance", 0},
                           {"_repositionRange", {3, 3}},
                           {"_avoidanceRadius", 0},
                           {"_avoidancePushScale", 0},
                           {"_smoothSteeringTarget", 10}};
        // A caller's field replaces the default whole, pairs included, and unknown keys are added:
        // {{"_searchRange", 20}} gives 20 in place of 12 and leaves the rest.
        for (auto& [key, value] : fields.items()) ai[key] = value;
        return ai;
    }

    // The projectile is named after a template from the content loaded in the constructor, so the
    // gun depends on that load.
    static engine::Json Gun(float damage = 5) {
        return {{"name", "Gun"},
                {"position", {0, 1, 0}},
                {"components",
                 {{{"type", "Weapon"},
                   {"Name", "Gun"},
                   {"_damage", damage},
                   {"_fireRate", 0.3},
                   {"_fireRange", 8},
                   {"_range", 20},
                   {"_projectile", "PRJ_Bullet"},
                   {"_projectileSpeed", 40}}}}};
    }

    // An enemy figure (owner 1) with an AI and a gun.
    engine::Json EnemyJson(const std::string& name, engine::Vec3 at,
                           engine::Json ai = engine::Json::object(),
                           engine::Json character = engine::Json::object()) {
        // Fills in only what the caller left out, so a test can still choose another owner or give
        // the enemy a shield.
        if (!character.contains("Owner")) character["Owner"] = 1;
        if (!character.contains("_maxShield")) character["_maxShield"] = 0;
        engine::Json json = Figure(name, character, at);
        // The AI joins the figure's own components, while the gun becomes a child object.
        json["components"].push_back(AIFields(std::move(ai)));
        json["children"].push_back(Gun());
        return json;
    }
    AI* Enemy(const std::string& name, engine::Vec3 at, engine::Json ai = engine::Json::object(),
              engine::Json character = engine::Json::object()) {
        return SpawnObject(EnemyJson(name, at, std::move(ai), std::move(character)))
            ->GetComponent<AI>();
    }
    // A player figure that stands still and never shoots.
    Character* Player(engine::Vec3 at, float health = 1000) {
        // With 1000 health against the 5 damage of the default gun, the player is meant to outlast
        // a test's fight.
        return Spawn("Player", {{"Owner", 0}, {"_maxHealth", health}, {"_maxShield", 0}}, at);
    }

    // Steps frame by frame until the predicate holds or the time runs out; the states the AI
    // passed through are kept in states.
    bool RunUntil(double seconds, const std::function<bool()>& done, AI* watch = nullptr) {
        // Counts 60 frames to the second, so 0.5 s allows 30 steps. The predicate is tested before
        // each step and once more after the last, so a condition met on the final frame still
        // counts.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            world.StepFrames(1);
            // Stores only changes, looked at once per frame, so a state entered and left within
            // one frame is missed. The list is not cleared here: a second call carries on from the
            // first.
            if (watch && (states.empty() || states.back() != watch->StateName()))
                states.push_back(watch->StateName());
        }
        return done();
    }
    // Distance over the ground; the difference in height is left out.
    static float Flat(engine::Vec3 a, engine::Vec3 b) {
        return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
    }
    // Knows only the states from RunUntil calls that were given an AI to watch.
    bool Passed(const std::string& state) const {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    // Set by the constructor and borrowed from the world, so neither pointer is to be deleted
    // here.
    engine::Scene* yard = nullptr;
    NavigationAgentManager* manager = nullptr;
    std::vector<std::string> states;
};

}  // namespace game::test
