/*
 * Writes small scene files into a temporary content folder, loads them by name and checks that the
 * navigation mesh and its agents follow the loaded scene. The fixture registers the component
 * types before it loads the content, because the files name those types as strings. The tests then
 * ask Navigation or an agent about points whose answers follow from the sizes of the boxes. Agents
 * kept in the world across loads show what happens when one scene's mesh gives way to the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_settings.h"
#include "engine/nav/navigation.h"
#include "engine/nav/register_nav_types.h"
#include "engine/physics/box_collider.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Heights on the mesh are exact to about one vertical cell plus the error allowed to the detail
// samples. This uses the default settings; the scenes carry their own _cellHeight in kSettings, so
// a change there does not reach this value.
constexpr float kFloorTolerance = NavSettings{}.cellHeight + NavSettings{}.detailSampleMaxError;

// One box collider object; role 0 none, 1 walkable, 2 obstacle.
std::string Box(const std::string& name, Vec3 at, Vec3 size, int role, bool trigger = false) {
    auto v = [](Vec3 p) {
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
               "]";
    };
    // The name goes into the JSON unescaped, so it must not hold quotes or backslashes.
    return R"({"name": ")" + name + R"(", "position": )" + v(at) +
           R"(, "components": [{"type": "BoxCollider", "_size": )" + v(size) + R"(, "_navRole": )" +
           std::to_string(role) + R"(, "_isTrigger": )" + (trigger ? "true" : "false") + "}]}";
}

const char* kSettings =
    R"({"name": "Navigation", "components": [{"type": "NavMeshSettings", "_agentRadius": 0.5,
        "_agentHeight": 2, "_stepHeight": 0.4, "_maxSlope": 45, "_cellSize": 0.2,
        "_cellHeight": 0.1}]})";

// Stage A: a floor with a wall across the middle, a crate that takes no part in navigation and a
// trigger marked walkable. Stage B: a raised floor under the west half only. Stage C: no settings.
class StageScenes : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Get().Register<BoxCollider>("BoxCollider");
        RegisterNavTypes();
        // Process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() /
              ("vg_nav_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        Write("S_A",
              {kSettings, Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 1),
               Box("Wall", {0, 1, 0}, {2, 2, 12}, 2), Box("Crate", {0, 0.5f, -8}, {1, 1, 1}, 0),
               Box("Sensor", {30, 0, 0}, {4, 0.2f, 4}, 1, true)});
        // The floor's centre at 0.5 and height of 1 put its top at y = 1, one above stage A's, and
        // it spans x from -10 to 0.
        Write("S_B", {kSettings, Box("Floor", {-5, 0.5f, 0}, {10, 1, 20}, 1)});
        Write("S_C", {Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, 1)});
        ASSERT_TRUE(Content::Current().Load(dir).Empty());
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& scene, std::initializer_list<std::string> objects) {
        std::string list;
        for (const std::string& o : objects) list += (list.empty() ? "" : ", ") + o;
        std::ofstream(dir / "scenes" / (scene + ".json")) << R"({"objects": [)" << list << "]}";
    }
    NavAgent* KeptAgent(Vec3 at) {
        SceneObject* o = SceneObject::Create("Proxy");
        o->SetPosition(at);
        world.KeepAcrossScenes(o);
        return o->AddComponent<NavAgent>();
    }

    World world;
    fs::path dir;
};

TEST_F(StageScenes, LoadedSceneGetsItsMeshFromItsColliders) {
    ASSERT_NE(SceneManager::Current().LoadScene("S_A"), nullptr);
    ASSERT_TRUE(Navigation::HasMesh());
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The wall ends at z = -6 and 6, so even a path touching (0, 6) measures 2 * sqrt(25 + 36),
    // about 15.6, against 10 straight through.
    EXPECT_GT(path.Length(), 2 * glm::length(Vec2(5, 6))) << "round the wall";
    // The crate plays no part: the way past it is straight.
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -8}, {5, 0, -8}, path));
    EXPECT_NEAR(path.Length(), 10, 0.01f);
    NavHit hit;
    // The floor ends at x = 10, so a hit within 1 of this point could come from the sensor alone.
    EXPECT_FALSE(Navigation::SamplePosition({30, 0.1f, 0}, 1, hit)) << "a trigger is not a floor";
}

TEST_F(StageScenes, AgentsKeptAcrossALoadRebindToTheNextMeshOrWaitOffIt) {
    ASSERT_NE(SceneManager::Current().LoadScene("S_A"), nullptr);
    NavAgent* west = KeptAgent({-5, 0, 4});
    NavAgent* east = KeptAgent({5, 0, 4});
    ASSERT_TRUE(west->SetDestination({5, 0, 4}));
    // A few frames set west walking, so the load below catches it with a path under way.
    world.StepFrames(5);
    const Vec3 eastStood = east->Owner().Position();

    ASSERT_NE(SceneManager::Current().LoadScene("S_B"), nullptr);
    // West stands over stage B's floor and is lifted from 0 to 1, losing its old path; east, at x
    // = 5, has no floor there.
    EXPECT_TRUE(west->IsOnNavMesh());
    EXPECT_NEAR(west->Owner().Position().y, 1, kFloorTolerance);
    EXPECT_FALSE(west->HasPath());
    EXPECT_FALSE(east->IsOnNavMesh());
    EXPECT_EQ(east->Owner().Position(), eastStood) << "left where it stood";

    ASSERT_TRUE(west->SetDestination({-5, 1, -6}));
    world.StepFrames(5 * 60);
    EXPECT_LT(
        glm::distance(Vec2(west->Owner().Position().x, west->Owner().Position().z), Vec2(-5, -6)),
        0.01f);
    EXPECT_TRUE(east->Warp({-2, 1, 4}));

    // A scene without settings has no mesh; the one before went with its scene.
    ASSERT_NE(SceneManager::Current().LoadScene("S_C"), nullptr);
    EXPECT_FALSE(Navigation::HasMesh());
    EXPECT_FALSE(west->IsOnNavMesh());
}

}  // namespace
