/*
 * Checks how a scene entry that copies a template can change the copy: edit its components, edit
 * its children, or add new ones. The fixture writes the P_Tower template; LoadCopy then writes a
 * scene with one copy plus the keys under test, loads it over a few frames, keeps the problems and
 * returns the copied root. The tests compare speeds, references and children with the template's
 * values. The last test skips the scene and runs the validator over the folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/content_validator.h"
#include "engine/scene/scene_manager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Turret : Component {
    float speed = 0;
    Ref<SceneObject> target;
    template <class V>
    void Visit(V& v) {
        v("_speed", speed);
        v("_target", target, kRequired);
    }
};

struct Beacon : Component {
    int range = 0;
    template <class V>
    void Visit(V& v) {
        v("_range", range);
    }
};

// A template of two turrets, a muzzle and a body with a tip, copied by one scene.
class Overrides : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Get().Register<Turret>("Turret");
        TypeRegistry::Get().Register<Beacon>("Beacon");
        dir = fs::temp_directory_path() /
              ("vg_override_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates" / "props");
        // Speeds 1, 2 and 3 tell the three turrets apart. The targets are paths inside the
        // template, so in a copy they must lead to the copy's own objects.
        Write("templates/props/P_Tower.json", R"({
            "components": [{"type": "Turret", "_speed": 1, "_target": "/P_Tower"},
                           {"type": "Turret", "_speed": 2, "_target": "/P_Tower/Muzzle"}],
            "children": [
                {"name": "Muzzle", "components": [{"type": "Turret", "_speed": 3,
                                                   "_target": "/P_Tower"}]},
                {"name": "Body", "children": [{"name": "Tip"}]}]})");
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir / rel) << text;
    }
    // Loads a scene of one copy of P_Tower with the given keys added to its entry.
    SceneObject* LoadCopy(const std::string& keys) {
        // The keys are pasted after the name, so they must start with a comma.
        Write("scenes/S_Copy.json",
              R"({"objects": [{"template": "P_Tower", "name": "Tower")" + keys + "}]}");
        // This load is expected to succeed even when the keys hold mistakes; those come out of the
        // scene load below and are kept in problems.
        LoadErrors errors = Content::Current().Load(dir);
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        auto load = SceneManager::Current().LoadSceneAsync("S_Copy");
        // Steps the current World, so a test must declare one before it calls LoadCopy.
        for (int frame = 0; frame < 10 && !load->IsDone(); ++frame) World::Current().StepFrames(1);
        problems = load->Problems();
        Scene* scene = load->GetScene();
        return scene ? scene->FindRoot("Tower") : nullptr;
    }
    // Goes in component order and skips other types, so a lost, doubled or reordered turret
    // changes the result.
    static std::vector<float> Speeds(const SceneObject& o) {
        std::vector<float> speeds;
        for (auto& c : o.Components())
            if (auto* t = dynamic_cast<Turret*>(c.get())) speeds.push_back(t->speed);
        return speeds;
    }
    fs::path dir;
    LoadErrors problems;
};

TEST_F(Overrides, AnEntryOfATypeTheCopyHasEditsItAndTheNthEntryEditsTheNthComponent) {
    World world;
    // Entries are counted per type. The bare first Turret entry changes nothing, but it makes the
    // next one count as the second. The third has no counterpart and is added, so it must bring
    // its own _target, which is required.
    SceneObject* tower = LoadCopy(R"(, "components": [
        {"type": "Turret"},
        {"type": "Turret", "_speed": 5},
        {"type": "Turret", "_speed": 9, "_target": "/Tower"},
        {"type": "Beacon", "_range": 4}])");
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(problems.Empty()) << problems.Summary();
    // The first keeps the template's values, the second is edited, the third and the beacon are
    // new.
    EXPECT_EQ(Speeds(*tower), (std::vector<float>{1, 5, 9}));
    ASSERT_NE(tower->GetComponent<Beacon>(), nullptr);
    EXPECT_EQ(tower->GetComponent<Beacon>()->range, 4);
    std::vector<Turret*> turrets;
    tower->GetComponents(turrets);
    ASSERT_EQ(turrets.size(), 3u);
    EXPECT_EQ(turrets[0]->target.Get(), tower);  // the template's reference, into the copy
    // Its entry gives only _speed, so the reference to the muzzle stays, now leading to the copy's
    // muzzle.
    EXPECT_EQ(turrets[1]->target.Get(), tower->Find("Muzzle"));
    EXPECT_EQ(turrets[2]->target.Get(), tower);
}

TEST_F(Overrides, AChildEntryNamingAChildOfTheCopyEditsItAndOthersAddChildren) {
    World world;
    // A name is looked up as a path below the copy, so Body/Tip reaches a grandchild. Flag matches
    // nothing and becomes a new child.
    SceneObject* tower = LoadCopy(R"(, "children": [
        {"name": "Muzzle", "active": false, "position": [0, 2, 0],
         "components": [{"type": "Turret", "_speed": 8}]},
        {"name": "Body/Tip", "scale": [2, 2, 2], "components": [{"type": "Beacon"}]},
        {"name": "Flag", "position": [1, 0, 0]}])");
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(problems.Empty()) << problems.Summary();
    ASSERT_EQ(tower->ChildCount(), 3u);  // Muzzle, Body and the new Flag
    SceneObject* muzzle = tower->Find("Muzzle");
    ASSERT_NE(muzzle, nullptr);
    EXPECT_FALSE(muzzle->ActiveSelf());
    EXPECT_FLOAT_EQ(muzzle->LocalPosition().y, 2.0f);
    // A single speed shows that the entry edited the muzzle's turret and did not add a second one.
    EXPECT_EQ(Speeds(*muzzle), (std::vector<float>{8}));
    EXPECT_EQ(muzzle->GetComponent<Turret>()->target.Get(), tower);
    SceneObject* tip = tower->Find("Body/Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 2.0f);
    EXPECT_NE(tip->GetComponent<Beacon>(), nullptr);
    ASSERT_NE(tower->Find("Flag"), nullptr);
    EXPECT_FLOAT_EQ(tower->Find("Flag")->LocalPosition().x, 1.0f);
}

TEST_F(Overrides, WhatTheCopyLacksIsALoadErrorNamingFileObjectAndField) {
    World world;
    // A null clears a reference that the template had set, so the required field is reported.
    // Body/Nope is a path that leads nowhere and is an error, whereas a plain unknown name such as
    // Flag adds a child.
    SceneObject* tower = LoadCopy(R"(, "components": [{"type": "Turret", "_sped": 5},
                                                     {"type": "Turret", "_target": null}],
                                     "children": [{"name": "Body/Nope", "active": false},
                                                  {"name": "Muzzle", "activ": false}])");
    ASSERT_NE(tower, nullptr);
    const std::string all = problems.Summary();
    EXPECT_EQ(problems.Size(), 4u) << all;
    // Looks for each message anywhere in the summary, so their order is not fixed; the count above
    // rules out extra ones.
    for (const char* expected :
         {"scenes/S_Copy.json: object 'Tower (Turret)': field '_sped': no such field",
          "scenes/S_Copy.json: object 'Tower (Turret)': field '_target': required but not set",
          "scenes/S_Copy.json: object 'Tower': field 'children[0]': the copy has no child at "
          "'Body/Nope'",
          "scenes/S_Copy.json: object 'Tower/Muzzle': field 'activ': no such field"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    EXPECT_EQ(Speeds(*tower), (std::vector<float>{1, 2}));  // edited, never doubled
}

TEST_F(Overrides, TheValidatorNamesATemplatesOwnFileInItsSubfolder) {
    // The file lies one folder below templates, and the message must keep that folder in its path.
    Write("templates/props/P_Unset.json", R"({"components": [{"type": "Turret"}]})");
    LoadErrors errors = ValidateContent(dir);
    EXPECT_NE(errors.Summary().find("templates/props/P_Unset.json: object 'P_Unset (Turret)': "
                                    "field '_target': required but not set"),
              std::string::npos)
        << errors.Summary();
}

}  // namespace
