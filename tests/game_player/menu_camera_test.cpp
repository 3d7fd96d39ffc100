#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"
#include "engine/render/camera.h"
#include "game/combat/character.h"
#include "game/core/events/run_events.h"
#include "game/player/camera_controller.h"
#include "game/player/player_manager.h"
#include "game/presentation/statistic_window.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game {
namespace {

struct Pose {
    engine::Vec3 position{0};
    engine::Quat rotation{engine::kIdentity};
    float fov = 0;
};

// The menu is seen through the run's camera rig, placed at the hub's preview: whatever the run
// did with the rig, the menu after it looks as the first one did.
class MenuCamera : public test::GameUiTest {
protected:
    CameraController* Rig() const { return Game::Player()->CameraController(); }
    Pose Now() const {
        const engine::Camera* camera = Rig()->Camera();
        return {camera->Owner().Position(), camera->Owner().Rotation(), camera->FieldOfView()};
    }
    static void ExpectSame(const Pose& a, const Pose& b, const std::string& what) {
        EXPECT_LT(glm::distance(a.position, b.position), 1e-3f) << what;
        EXPECT_GT(std::abs(glm::dot(a.rotation, b.rotation)), 1 - 1e-6f) << what;
        EXPECT_NEAR(a.fov, b.fov, 1e-3f) << what;
    }

    // Into the first stage; then a finger turns the camera and the hero shoots and is hit, and
    // the run ends with the finger still down and turning, until the results are closed.
    void PlayAndEnd(const std::function<void()>& end) {
        ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
        StageManager* stage = Game::Stage();
        StepUntil(
            [&] {
                return Game::Player()->Character() && !stage->Loading() && !stage->LoadPending();
            },
            1200);
        ASSERT_NE(Game::Player()->Character(), nullptr);
        auto& touches =
            world.EnsureSystem<engine::InputSystem>().EnsureSource<engine::ScriptedTouchSource>();
        touches.Press(7, {900, 300});
        for (int frame = 1; frame <= 60; ++frame) {
            touches.Move(7, {900 + 4.0f * float(frame), 300 - 3.0f * float(frame)});
            if (frame % 10 == 0) {
                Rig()->Recoil(3);
                Rig()->Knockback();
                Rig()->Shake(0.5f);
            }
            world.StepFrames(1);
        }
        end();
        // The end's sequence, then the results: closed, they lead back to the menu.
        const StatisticWindow* results = UI()->Find<StatisticWindow>();
        StepUntil([&] { return results->Active() && !UI()->Fading(*results->Container()); }, 600);
        ASSERT_TRUE(results->Active());
        ASSERT_TRUE(engine::UIPointer::Tap(results->CloseButton()->Owner()));
        StepUntil([&] { return Menu()->Active(); }, 1200);
        ASSERT_TRUE(Menu()->Active());
        for (int frame = 1; frame <= 120; ++frame) {
            touches.Move(7, {1140 - 4.0f * float(frame), 120 + 3.0f * float(frame)});
            world.StepFrames(1);
        }
        touches.Release(7);
        StepSeconds(1);
    }
};

TEST_F(MenuCamera, AfterAVictoryOrADefeatTheMenuLooksAsAtStart) {
    BootToMenu();
    StepSeconds(2);
    const Pose first = Now();

    PlayAndEnd([] { GameEvents::Raise(NextStageEvent(nullptr)); });
    ExpectSame(Now(), first, "after a victory");

    PlayAndEnd([&] {
        Game::Player()->SetEssenceRevivals(0);
        Game::Player()->Character()->Kill();
    });
    ExpectSame(Now(), first, "after a defeat");
}

}  // namespace
}  // namespace game
