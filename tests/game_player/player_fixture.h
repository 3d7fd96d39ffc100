/*
 * Gives player tests a running world with scripted touches and builds object trees from JSON.
 * Every build works in two passes: Create makes the objects, then ReadFields fills their fields,
 * and only after that may a scene start, since starting wakes the components. CreateGame has to
 * come before LoadPlayer, which reaches the player manager through Game::Player(). Raised does not
 * depend on the fixture and records events for as long as it lives.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "game/combat/character.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/game_config_table.h"
#include "game/core/tables/talents_table.h"
#include "game/player/player_manager.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {

// A game root with a save directory of its own (when a test asks for one), scripted touches, and
// objects built from JSON the way content builds them.
class PlayerTest : public GameRootTest {
protected:
    // The touch source belongs to the input system and is only referred to here. Types are
    // registered before a derived constructor or test body runs, because the JSON names its
    // components by type and the reader must know them.
    PlayerTest()
        : script(world.EnsureSystem<engine::InputSystem>()
                     .EnsureSource<engine::ScriptedTouchSource>()) {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
    }

    // Builds the object tree in a scene of its own and starts it, which wakes its components.
    engine::SceneObject* Build(const engine::Json& json) {
        engine::Scene* scene = world.CreateScene("S_Objects", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* object = reader.Create(json, scene);
        // Paths such as "/Hud/Reticle" can point at children, so fields are read only once the
        // whole tree exists.
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return object;
    }

    template <class T>
    T* AddAsset(const std::string& name, const std::string& className) {
        // Content takes ownership of the asset, and the returned pointer is the test's way to
        // change it. The cast is unchecked, so className has to name T.
        return static_cast<T*>(
            engine::Content::Current().Add(name, className, std::make_unique<T>()));
    }

    // A game root whose core manager holds the tables the player manager reads: the game
    // configuration, the talents and one difficulty.
    Game* CreateGame(const std::vector<std::string>& managerClasses) {
        // The assets must be in Content before the reader runs, as the tables are referred to by
        // name further down.
        config = AddAsset<GameConfigTable>("GameConfig", "GameConfigTable");
        talents = AddAsset<TalentsTable>("Talents", "TalentsTable");
        difficulty = AddAsset<Difficulty>("Normal", "Difficulty");
        difficulty->Enabled = true;
        auto* difficulties = AddAsset<DifficultiesTable>("Difficulties", "DifficultiesTable");
        difficulties->Difficulties = {difficulty};
        engine::Json json = RootJson(managerClasses);
        // The loop runs before the rig and windows are appended, so it touches only what RootJson
        // made. The patched paths rely on the root being called Game.
        for (engine::Json& child : json["children"])
            for (engine::Json& component : child["components"]) {
                if (component["type"] == "CoreManager")
                    component["_dataTables"] = {"GameConfig", "Talents", "Difficulties"};
                if (component["type"] == "PlayerManager") {
                    component["_cameraController"] = "/Game/Rig";
                    component["_aimAssist"] = "/Game/Rig/Forward/Holder/Camera";
                }
                if (component["type"] == "UIManager")
                    component["_windows"] = {"/Game/Dialogue", "/Game/Settings"};
            }
        json["children"].push_back(RigJson());
        json["children"].push_back(
            {{"name", "Dialogue"}, {"components", {{{"type", "DialogueWindow"}}}}});
        json["children"].push_back(
            {{"name", "Settings"}, {"components", {{{"type", "SettingsWindow"}}}}});
        engine::Scene* scene = world.CreateScene("S_Test", false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return root->GetComponent<Game>();
    }

    // The follow camera with the aim assist on its camera, as the camera rig template has them.
    static engine::Json RigJson() {
        // Built from the inside out, since each level copies the finished one into its children.
        engine::Json camera = {
            {"name", "Camera"},
            {"components",
             engine::Json::array({{{"type", "Camera"}},
                                  {{"type", "AimAssist"}, {"_cameraController", "/Game/Rig"}}})}};
        engine::Json holder = {{"name", "Holder"}, {"children", engine::Json::array({camera})}};
        engine::Json forward = {{"name", "Forward"}, {"children", engine::Json::array({holder})}};
        engine::Json controller = {{"type", "CameraController"},
                                   {"_cameraHolder", "/Game/Rig/Forward/Holder"},
                                   {"_forwardHolder", "/Game/Rig/Forward"},
                                   {"_camera", "/Game/Rig/Forward/Holder/Camera"}};
        return {{"name", "Rig"},
                {"components", engine::Json::array({controller})},
                {"children", engine::Json::array({forward})}};
    }

    // An object tree kept dormant, as content keeps its templates.
    engine::SceneObject* Template(const engine::Json& json) {
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        // No StartScene follows, unlike in Build, so the components stay asleep.
        engine::SceneObject* object = reader.Create(json, world.DormantScene());
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        return object;
    }

    // Starts a run with a character of the fields given.
    // With a body, it walks and falls.
    Character* LoadPlayer(engine::Json character = engine::Json::object(), bool body = false) {
        character["type"] = "Character";
        engine::Json components = engine::Json::array();
        if (body) {
            // Turning about X and Z is locked so that the body cannot tip over. The capsule, 1.8
            // high about a centre at 0.9, reaches from 0 to 1.8, which puts the object's origin at
            // the feet.
            components.push_back(
                {{"type", "Rigidbody"}, {"_lockRotationX", true}, {"_lockRotationZ", true}});
            components.push_back({{"type", "CapsuleCollider"},
                                  {"_center", {0, 0.9, 0}},
                                  {"_radius", 0.4},
                                  {"_height", 1.8}});
        }
        components.push_back(character);
        engine::SceneObject* hero = Template({{"name", "Hero"}, {"components", components}});
        // Load is handed the dormant template; the character to test with is the one the manager
        // reports afterwards.
        Game::Player()->Load(hero->GetComponent<Character>());
        return Game::Player()->Character();
    }

    // Assumes 60 frames to the second and rounds to the nearest: 0.25 gives 15.5, cut to 15
    // frames. With another frame rate set, the time that passes differs from the seconds asked
    // for.
    void StepSeconds(double seconds) { world.StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    engine::ScriptedTouchSource& script;
    GameConfigTable* config = nullptr;
    TalentsTable* talents = nullptr;
    Difficulty* difficulty = nullptr;
};

// Collects the events of one type raised while it lives.
template <class E>
class Raised {
public:
    // The subscription is tied to the collector's address, so it has to be dropped when the
    // collector goes, and a copy would not be subscribed.
    Raised() { GameEvents::Subscribe<E>(this, &Raised::On); }
    ~Raised() { GameEvents::Unsubscribe<E>(this, &Raised::On); }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

    const std::vector<E>& Events() const { return _events; }
    size_t Count() const { return _events.size(); }

private:
    // Keeps a copy of each event in the order raised; objects that an event points to are not kept
    // alive by it.
    void On(const E& e) { _events.push_back(e); }
    std::vector<E> _events;
};

}  // namespace game::test
