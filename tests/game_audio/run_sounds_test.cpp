#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/pointer_input.h"
#include "engine/ui/slider.h"
#include "game/core/launch_options.h"
#include "game/presentation/settings_window.h"
#include "game/presentation/ui_manager.h"
#include "game/run/autoplay/autoplayer.h"
#include "game/run/stage_manager.h"
#include "tests/game_audio/game_audio_fixture.h"

namespace game {
namespace {

const std::string kSettings = "Game/UICanvas/Windows/SettingsWindow/Container/";

// A run played by the built-in player with the music and the ambience turned off: what is left to
// hear are the sound effects of the fight.
class RunSounds : public test::GameAudioTest {
protected:
    ~RunSounds() override { LaunchOptions::NewRun = false; }

    int Started(const std::string& name) const {
        return static_cast<int>(std::count(events.started.begin(), events.started.end(), name));
    }
};

TEST_F(RunSounds, ShotsAndHitsAreHeardAndTheSoundSliderTurnsThemDown) {
    LaunchOptions::NewRun = true;
    Autoplayer::AttachTo(world);
    Boot(R"({"TermsAndConditions": true, "Music": 0, "Ambience": 0})", false);
    // On to the stage of the waves: the passages before it are spent gathering loot.
    const StageManager* stage = Game::Stage();
    for (int frame = 0; frame < 180 * 60 && stage->CurrentStage() < 2; ++frame)
        world.StepFrames(1);
    ASSERT_EQ(stage->CurrentStage(), 2);
    const std::vector<float> fight = Capture(40.0);
    EXPECT_GT(Started("PlayerShot"), 10);
    EXPECT_GT(Started("HitMark"), 3);
    EXPECT_GT(engine::MixStats::ToDecibels(engine::test::Rms(fight)), -50.0f);

    // The settings' sound slider, moved as a player would move it, silences them.
    UIManager* ui = Game::UI();
    ui->OpenWindow<SettingsWindow>();
    world.StepFrames(1);
    ASSERT_TRUE(engine::UIPointer::TapPath(kSettings + "Tabs/SoundTab"));
    engine::SceneObject* row =
        engine::UIPointer::FindPath(kSettings + "Views/SoundView/Sound/Slider");
    ASSERT_NE(row, nullptr);
    auto* slider = row->GetComponent<engine::Slider>();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(0);
    EXPECT_EQ(audio->Sound(), 0.0f);
    ui->Find<SettingsWindow>()->Close();
    world.StepFrames(30);  // what was playing ends, the window's own sound too
    events.Clear();
    const std::vector<float> muted = Capture(10.0);
    EXPECT_GT(Started("PlayerShot"), 0);  // the fight goes on, unheard
    EXPECT_LT(engine::test::Rms(muted), 1e-6);
}

}  // namespace
}  // namespace game
