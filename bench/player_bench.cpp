// The player's fixed step: the aim assist scoring forty enemies around the camera (with the
// candidate search every half second) and the player manager's control, reach scan and aim.
// Goal: at most 0.1 ms per step, a two-hundredth of the step's 20 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/platform/storage.h"
#include "game/combat/character.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/game_config_table.h"
#include "game/core/tables/talents_table.h"
#include "game/persistence/save_storage.h"
#include "game/player/aim_assist.h"
#include "game/player/player_manager.h"

namespace {

// Works in two passes: Create builds the whole object tree from the JSON, then ReadFields fills in
// the components' fields. The order matters because fields here name other objects by path, and in
// both directions: the camera's aim assist points up at the rig while the rig's controller points
// down at the camera.
engine::SceneObject* Create(const engine::Json& json, engine::Scene* scene) {
    engine::LoadErrors errors;
    engine::ObjectReader reader("bench", &engine::Content::Current(), errors);
    engine::SceneObject* object = reader.Create(json, scene);
    reader.ReadFields();
    return object;
}

engine::Json Root() {
    engine::Json camera = {
        {"name", "Camera"},
        {"components",
         {{{"type", "Camera"}}, {{"type", "AimAssist"}, {"_cameraController", "/Game/Rig"}}}}};
    // The controller's three paths spell out the nesting built under "children" (Rig, Forward,
    // Holder, Camera), so renaming or moving a node means changing its path here and in the
    // PlayerManager's fields below.
    engine::Json rig = {
        {"name", "Rig"},
        {"components",
         {{{"type", "CameraController"},
           {"_cameraHolder", "/Game/Rig/Forward/Holder"},
           {"_forwardHolder", "/Game/Rig/Forward"},
           {"_camera", "/Game/Rig/Forward/Holder/Camera"}}}},
        {"children",
         {{{"name", "Forward"}, {"children", {{{"name", "Holder"}, {"children", {camera}}}}}}}}};
    // Uses the type as the object's name too, which is what lets "/Game/CoreManager" and the other
    // paths in _managers find these children.
    auto manager = [](const char* type, engine::Json fields = engine::Json::object()) {
        fields["type"] = type;
        return engine::Json{{"name", type}, {"components", {fields}}};
    };
    return {{"name", "Game"},
            {"components",
             {{{"type", "Game"},
               {"_managers",
                {"/Game/ProfileManager", "/Game/CoreManager", "/Game/InputManager",
                 "/Game/StageManager", "/Game/PlayerManager"}}}}},
            {"children",
             {manager("ProfileManager"),
              manager("CoreManager", {{"_dataTables", {"GameConfig", "Talents"}}}),
              manager("InputManager"), manager("StageManager"),
              manager("PlayerManager", {{"_cameraController", "/Game/Rig"},
                                        {"_aimAssist", "/Game/Rig/Forward/Holder/Camera"}}),
              rig}}};
}

// Hero and enemies share this shape and differ in name, owner and position. The collider centre,
// body socket and aim offset all sit at y = 1, half the collider's height of 2.
engine::Json Figure(const std::string& name, int owner, engine::Vec3 at) {
    return {
        {"name", name},
        {"position", {at.x, at.y, at.z}},
        {"components",
         {{{"type", "CapsuleCollider"}, {"_center", {0, 1, 0}}, {"_radius", 0.4}, {"_height", 2}},
          {{"type", "Character"}, {"Name", name}, {"Owner", owner}, {"_bodySocket", {0, 1, 0}}},
          {{"type", "AimAssistTarget"}, {"_offset", {0, 1, 0}}, {"_radius", 0.5}}}}};
}

void BM_PlayerFixedStepFortyTargets(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / fmt::format("player_bench_{}", ::getpid());
    std::filesystem::create_directories(dir);
    {
        // Declared before the world, so it is destroyed after it; the enclosing block ends before
        // remove_all deletes the directory.
        engine::Storage storage(dir);
        game::SaveStorage::Set(&storage);
        engine::World world;
        engine::RegisterEngineTypes();
        game::RegisterGameTypes();
        engine::Random::Seed(1);
        auto& content = engine::Content::Current();
        // These names must match the CoreManager's _dataTables in Root. The tables are
        // default-built, so this benchmark reads no content files.
        content.Add("GameConfig", "GameConfigTable", std::make_unique<game::GameConfigTable>());
        content.Add("Talents", "TalentsTable", std::make_unique<game::TalentsTable>());
        engine::Scene* scene = world.CreateScene("S_Bench", false);
        Create(Root(), scene);
        // Forty enemies in a fan ahead, within the search radius.
        for (int i = 0; i < 40; ++i) {
            // Angles run from -1 to 0.95 radians and distances from 4 to 35.2. Enemy 0 stands at
            // about (-3.4, 0, 2.2), enemy 20 straight ahead at (0, 0, 20).
            const float a = 0.05f * static_cast<float>(i - 20);
            const float d = 4.0f + 0.8f * static_cast<float>(i);
            Create(Figure(fmt::format("Enemy{}", i), 1, {d * std::sin(a), 0, d * std::cos(a)}),
                   scene);
        }
        world.StartScene(scene);
        engine::SceneObject* hero = Create(Figure("Hero", 0, {0, 0, 0}), world.DormantScene());
        game::PlayerManager* player = game::Game::Player();
        player->Load(hero->GetComponent<game::Character>());
        world.StepFrames(2);
        game::AimAssist* assist = player->AimAssist();
        // Calling the two updates directly, the aim assist before the player manager that refers
        // to it, leaves the rest of a world step out of the measurement.
        for (auto _ : state) {
            assist->FixedUpdate();
            player->FixedUpdate();
        }
        // Both counters show the state after the last pass, so a run that scored no enemies or
        // chose no target can be told from a fast one.
        state.counters["scored"] = static_cast<double>(assist->ScoredTargets().size());
        state.counters["chosen"] = assist->TargetData() ? 1 : 0;
        // SaveStorage was given the address of a local, so it is cleared before that local goes
        // out of scope.
        game::SaveStorage::Set(nullptr);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayerFixedStepFortyTargets)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
