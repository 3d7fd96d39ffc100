/*
 * Runs the content and scene loaders over small JSON folders and checks what exists afterwards.
 * The ContentDir fixture makes and removes a folder per test. A test writes its files, creates a
 * World and calls Content::Load on the folder before it asks for a scene or template by name.
 * Spinner serves several of the tests: its required reference must resolve, and its movement
 * depends on the random seed, which makes runs comparable by their state hash.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/state_hash.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Spinner : Component {
    float speed = 0;
    Ref<SceneObject> target;
    // Each fixed step draws two random numbers, one for the turn about y and one for a shift of up
    // to 0.01 along x, so an object's pose depends on the seed and on the number of steps.
    void FixedUpdate() override {
        Owner().Rotate({0, speed * Time::DeltaTime() * Random::Value(), 0});
        Owner().Translate({Random::Range(-1.0f, 1.0f) * 0.01f, 0, 0});
    }
    template <class V>
    void Visit(V& v) {
        v("_speed", speed);
        v("_target", target, kRequired);
    }
};

class ContentDir : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Get().Register<Spinner>("Spinner");
        dir = fs::temp_directory_path() /
              ("vg_scene_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // The folder part of rel must already exist, as the stream does not create it.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    // Every spinner points at /O0, the first object, so any count from 1 up leaves no reference
    // unresolved.
    std::string Objects(int count) {
        std::string objects;
        for (int i = 0; i < count; ++i) {
            if (i) objects += ",";
            objects += R"({"name": "O)" + std::to_string(i) +
                       R"(", "components": [{"type": "Spinner", "_speed": 90, "_target": "/O0"}]})";
        }
        return R"({"objects": [)" + objects + "]}";
    }
    fs::path dir;
};

TEST_F(ContentDir, AsyncLoadReportsProgressAndKeepsSurvivingObjects) {
    Write("scenes/S_A.json", Objects(1));
    Write("scenes/S_B.json", Objects(100));
    World world;
    ASSERT_TRUE(Content::Current().Load(dir).Empty());
    auto& scenes = SceneManager::Current();
    // A hundred roots at ten per frame take about ten frames, well above the five that the test
    // asks for.
    scenes.rootsPerFrame = 10;
    ASSERT_NE(scenes.LoadScene("S_A"), nullptr);
    Ref<SceneObject> kept(SceneObject::Create("Kept"));
    world.KeepAcrossScenes(kept.Get());
    Ref<SceneObject> dropped(scenes.ActiveScene()->FindRoot("O0"));

    auto load = scenes.LoadSceneAsync("S_B");
    std::vector<float> progress;
    // The cap makes a load that never finishes fail the assertion below instead of hanging the
    // test.
    for (int frame = 0; frame < 100 && !load->IsDone(); ++frame) {
        world.StepFrames(1);
        progress.push_back(load->Progress());
    }
    ASSERT_TRUE(load->IsDone());
    EXPECT_FALSE(load->Failed());
    EXPECT_GT(progress.size(), 5u);  // spread over frames
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "S_B");
    EXPECT_EQ(scenes.ActiveScene()->Path(), "scenes/S_B.json");
    EXPECT_EQ(scenes.ActiveScene()->RootCount(), 100u);
    // S_A had an O0 as well, so this also shows that the path was resolved in the new scene.
    auto* spinner = scenes.ActiveScene()->FindRoot("O5")->GetComponent<Spinner>();
    EXPECT_EQ(spinner->target.Get(), scenes.ActiveScene()->FindRoot("O0"));
}

struct Switcher : Component {
    int updates = 0;
    // The write after LoadScene needs this component to exist until Update returns; the test
    // expects it to be gone once the frame is over.
    void Update() override {
        ++updates;
        SceneManager::Current().LoadScene("S_B");  // replaces the scene this component is in
        updates += 100;                            // still safe to touch itself
    }
};

TEST_F(ContentDir, AComponentMayReplaceItsOwnScene) {
    Write("scenes/S_B.json", Objects(1));
    World world;
    ASSERT_TRUE(Content::Current().Load(dir).Empty());
    Scene* first = world.CreateScene("First");
    world.SetActiveScene(first);
    Ref<Switcher> switcher(SceneObject::Create("Switcher", first)->AddComponent<Switcher>());
    world.StepFrames(1);
    EXPECT_FALSE(switcher);
    EXPECT_EQ(SceneManager::Current().ActiveScene()->Name(), "S_B");
    EXPECT_EQ(SceneManager::Current().GetSceneByName("First"), nullptr);
    EXPECT_EQ(world.Scenes().size(), 1u);
}

TEST_F(ContentDir, TemplatesContainCompleteCopiesOfOthersWhateverTheFileOrder) {
    // "A_Outer" sorts before the template it copies, whose fields must still arrive in the copy.
    Write("templates/A_Outer.json",
          R"({"children": [{"template": "B_Inner", "name": "Inner", "position": [1, 0, 0]}]})");
    // The reference uses the template's own name, while the copy is called Inner. It must
    // therefore follow the copied object, because the path as written does not name the copy.
    Write("templates/B_Inner.json",
          R"({"components": [{"type": "Spinner", "_speed": 42, "_target": "/B_Inner"}]})");
    Write("templates/C_Self.json", R"({"children": [{"template": "C_Self"}]})");
    World world;
    LoadErrors errors = Content::Current().Load(dir);
    EXPECT_NE(errors.Summary().find("a template cannot contain a copy of itself"),
              std::string::npos)
        << errors.Summary();
    SceneObject* outer = Content::Current().FindTemplate("A_Outer");
    ASSERT_NE(outer, nullptr);
    SceneObject* inner = outer->Find("Inner");
    ASSERT_NE(inner, nullptr);
    auto* spinner = inner->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->speed, 42);
    EXPECT_EQ(spinner->target.Get(), inner);  // the inner reference points into the copy
    EXPECT_FLOAT_EQ(inner->LocalPosition().x, 1.0f);
}

TEST_F(ContentDir, BadContentNamesFileObjectAndField) {
    Write("templates/P_Bad.json",
          R"({"components": [{"type": "Spinner", "_speed": "fast", "_target": "Nowhere"},
                             {"type": "NoSuchType"}]})");
    Write("templates/P_Broken.json", R"({"name": )");
    World world;
    LoadErrors errors = Content::Current().Load(dir);
    std::string all = errors.Summary();
    // The four are the text in _speed, the unresolved _target, the unknown type and the broken
    // file: one bad entry does not keep the others from being checked.
    EXPECT_EQ(errors.Size(), 4u) << all;
    EXPECT_NE(all.find("templates/P_Bad.json: object 'P_Bad (Spinner)': field '_speed': expected a "
                       "number"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("field '_target': 'Nowhere' names nothing"), std::string::npos) << all;
    EXPECT_NE(all.find("unknown component type \"NoSuchType\""), std::string::npos) << all;
    EXPECT_NE(all.find("templates/P_Broken.json: is not valid JSON"), std::string::npos) << all;
}

TEST_F(ContentDir, SameSeedSameRunSameStateHash) {
    Write("scenes/S_A.json", Objects(20));
    // Each run gets a new World and seeds before loading, so a draw made during the load would be
    // repeated too.
    auto run = [&](uint64_t seed) {
        World world;
        Random::Seed(seed);
        Content::Current().Load(dir);
        SceneManager::Current().LoadScene("S_A");
        world.StepFrames(120);
        return StateHash(world);
    };
    EXPECT_EQ(run(7), run(7));
    // Without this, a hash that ignored the spinners' movement would pass the check above.
    EXPECT_NE(run(7), run(8));
}

}  // namespace
