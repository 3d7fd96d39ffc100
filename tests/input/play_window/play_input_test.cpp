/*
 * Plays the whole game through a real window: SDL events go in, and the hero's position, facing,
 * shots and the damage to a target are read back. SetUp brings up types, window, world, content
 * and physics in that order and then loads the boot scene with a new run requested. Frames drives
 * everything from there, and PlayUntilTheHeroStands waits for the first stage. The one test goes
 * through walking, turning and firing in sequence, each part starting from where the last one left
 * the hero.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "engine/app/engine_types.h"
#include "engine/app/window.h"
#include "engine/assets/content.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/platform/storage.h"
#include "engine/reflect/instantiate.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_draw_list.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/core/register_game_types.h"
#include "game/persistence/save_storage.h"
#include "game/player/aim_assist_target.h"
#include "game/player/camera_controller.h"
#include "game/player/player_manager.h"
#include "game/run/stage_manager.h"
#include "tests/input/sdl_events.h"
#include "tests/platform/test_support.h"

// The shipped game in a real window, started with --new-run as the command line does, played by
// SDL key and mouse events as a person's keyboard and mouse would send them.
namespace {

using test_sdl::Key;
using test_sdl::Mouse;

using engine::Vec3;

// Counts shots from the moment it is built. The events cover any character, so hero must be set
// before frames run; until then it is null.
struct Shots : engine::Object {
    Shots() { game::GameEvents::Subscribe<game::WeaponFiredEvent>(this, &Shots::OnFired); }
    void OnFired(const game::WeaponFiredEvent& e) {
        if (e.Character == hero) ++count;
    }
    const game::Character* hero = nullptr;
    int count = 0;
};

class PlayInputTest : public ::testing::Test {
protected:
    // Half the default size: the input maps onto whatever the window is, and the software
    // rasteriser draws four times less.
    static constexpr int kWidth = 640, kHeight = 360;

    PlayInputTest() : storage(temp.path()) {}

    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::InstallTextLocator();
        game::RegisterGameTypes();
        window = engine::Window::Open("play test", kWidth, kHeight);
        // A fatal failure in SetUp skips the test body but TearDown still runs, so TearDown has to
        // cope with a window or world that is still null.
        ASSERT_TRUE(window) << "no window under this display";
        world = std::make_unique<engine::World>();
        game::SaveStorage::Set(&storage);
        const std::string content = std::string(VG_SOURCE_DIR) + "/content";
        const engine::LoadErrors problems = engine::Content::Current().Load(content);
        ASSERT_TRUE(problems.Empty()) << problems.Summary();
        if (auto* physics =
                engine::Content::Current().Find<engine::PhysicsSettings>("PhysicsSettings"))
            engine::Physics::ApplySettings(*physics);
        engine::MeshLibrary::Current().SetDirectory(content + "/meshes");
        engine::AudioSystem::Current().Open(engine::AudioOutput::Null);
        ASSERT_TRUE(window->Attach(*world));
        // Has to be set before the boot scene loads. It is a static that outlives the world, which
        // is why TearDown clears it.
        game::LaunchOptions::NewRun = true;
        ASSERT_NE(engine::SceneManager::Current().LoadScene("S_Boot"), nullptr);
    }
    void TearDown() override {
        game::LaunchOptions::NewRun = false;
        // The world goes before the window it is attached to. The save storage is unset last,
        // since it points at a member of this fixture.
        world.reset();
        window.reset();
        game::SaveStorage::Set(nullptr);
    }

    // Events are pumped before the step, so what a test has queued acts in the very next frame. A
    // failed ASSERT leaves only this helper, and the calling test carries on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(window->PumpEvents(*world));
            world->StepFrames(1);
            window->Present(*world);
        }
    }
    // Up to the hero standing in the first stage, the loading screen gone.
    game::Character* PlayUntilTheHeroStands() {
        // The limit, 15 seconds of game time at 60 frames a second, turns a run that never starts
        // into a failed test instead of an endless loop.
        for (int frame = 0; frame < 900; ++frame) {
            const game::StageManager* stage = game::Game::Stage();
            game::PlayerManager* player = game::Game::Player();
            if (stage && player && player->Character() && !stage->Loading() &&
                !stage->LoadPending())
                break;
            Frames(1);
        }
        Frames(30);
        // Asked for again, because 30 more frames have run since the loop. The result is null if
        // there is no player or no character yet.
        game::PlayerManager* player = game::Game::Player();
        return player ? player->Character() : nullptr;
    }
    static Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

    // The order matters: storage is built from temp's path, and members are destroyed in reverse,
    // so the directory outlives the storage, the window and the world.
    engine::test::TempDir temp;
    engine::Storage storage;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
};

TEST_F(PlayInputTest, KeysAndMouseMoveTurnAndFireTheHero) {
    game::Character* hero = PlayUntilTheHeroStands();
    ASSERT_NE(hero, nullptr) << "the run did not start";
    game::CameraController* rig = game::Game::Player()->CameraController();
    ASSERT_NE(rig, nullptr);
    engine::SceneObject& body = hero->Owner();

    // W walks where the camera looks.
    const Vec3 start = body.Position();
    // Flattened because the camera also looks down, and taken before the walk so later camera
    // motion cannot change it.
    const Vec3 ahead = glm::normalize(Flat(rig->Camera()->Owner().Forward()));
    Key(SDLK_w, true);
    Frames(60);
    Key(SDLK_w, false);
    Frames(10);
    const Vec3 walked = Flat(body.Position() - start);
    // The assert also keeps the next line from normalising a vector of zero length. A dot product
    // above 0.8 allows about 37 degrees off the camera's direction.
    ASSERT_GT(glm::length(walked), 1.0f);
    EXPECT_GT(glm::dot(glm::normalize(walked), ahead), 0.8f);
    // D steps to the right of it.
    const Vec3 beforeSide = body.Position();
    Key(SDLK_d, true);
    Frames(40);
    Key(SDLK_d, false);
    Frames(10);
    // In these axes up cross ahead points right: with ahead (0, 0, 1) it gives (1, 0, 0).
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), ahead));
    EXPECT_GT(glm::dot(Flat(body.Position() - beforeSide), right), 0.5f);

    // A drag on the right half turns the camera and, walking again, the hero with it.
    const float yaw = rig->Yaw();
    const Vec3 facing = Flat(body.Forward());
    // The drag runs from x = 480 to 560 in ten steps of 8 pixels, well inside the right half that
    // starts at 320. One frame per step makes it a motion and not a single jump.
    Mouse(SDL_MOUSEBUTTONDOWN, kWidth * 3 / 4, kHeight / 2);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
        Mouse(SDL_MOUSEMOTION, kWidth * 3 / 4 + step * 8, kHeight / 2);
        Frames(1);
    }
    Mouse(SDL_MOUSEBUTTONUP, kWidth * 3 / 4 + 80, kHeight / 2);
    Frames(1);
    // Takes the short way round: from 350 to 10 degrees the difference of -340 becomes 20.
    const float turned = std::remainder(rig->Yaw() - yaw, 360.0f);
    EXPECT_GT(std::abs(turned), 10.0f);
    Key(SDLK_w, true);
    Frames(40);
    Key(SDLK_w, false);
    Frames(5);
    const Vec3 newFacing = Flat(body.Forward());
    // The cosine falls as the angle grows, so being below cos(0.15) means the hero turned by more
    // than 0.15 radians, about 8.6 degrees.
    EXPECT_LT(glm::dot(glm::normalize(facing), glm::normalize(newFacing)), std::cos(0.15f));

    // A target where the crosshair meets the ground: holding the aim on it fires the hero's
    // weapon.
    engine::SceneObject* dummyTemplate = engine::Content::Current().FindTemplate("Dummy");
    ASSERT_NE(dummyTemplate, nullptr);
    const engine::SceneObject& eye = rig->Camera()->Owner();
    engine::SceneObject* dummy =
        engine::Instantiate(*dummyTemplate, body.Position(), eye.Rotation());
    ASSERT_NE(dummy, nullptr);
    auto* target = dummy->GetComponent<game::Character>();
    auto* aimed = dummy->GetComponent<game::AimAssistTarget>();
    ASSERT_NE(target, nullptr);
    ASSERT_NE(aimed, nullptr);
    // Measured after the dummy has its rotation, because the offset of the aim socket turns with
    // it. SetPosition below leaves the rotation alone, so the offset stays valid.
    const Vec3 socket = aimed->Socket() - dummy->Position();
    const Vec3 ray = eye.Forward();
    ASSERT_LT(ray.y, -0.01f) << "the camera looks down on the hero";
    // Distance along the view ray to the height of the socket. With the eye at 3, the hero at 0,
    // the socket at 1 and ray.y = -0.5 it is (0 + 1 - 3) / -0.5 = 4. The assert above keeps ray.y
    // away from zero.
    const float along = (body.Position().y + socket.y - eye.Position().y) / ray.y;
    // Subtracting the offset puts the socket, not the dummy's origin, on the ray. The height is
    // then reset to the hero's.
    dummy->SetPosition(Flat(eye.Position() + ray * along - socket) + Vec3(0, body.Position().y, 0));
    // Armor is included, so a hit that armor absorbs still shows as a loss.
    const float health = target->Health() + target->Armor();
    Shots shots;
    shots.hero = hero;
    // The button is held without any motion, so the camera keeps the direction the dummy was
    // placed by.
    Mouse(SDL_MOUSEBUTTONDOWN, kWidth * 3 / 4, kHeight / 2);
    Frames(90);
    Mouse(SDL_MOUSEBUTTONUP, kWidth * 3 / 4, kHeight / 2);
    Frames(1);
    EXPECT_GT(shots.count, 0) << "dummy at " << dummy->Position().x << " " << dummy->Position().z
                              << ", hero at " << body.Position().x << " " << body.Position().z;
    // Firing alone is not enough; the shots must also have reached the dummy.
    EXPECT_LT(target->Health() + target->Armor(), health);
}

}  // namespace
