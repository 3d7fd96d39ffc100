#include <gtest/gtest.h>

#include "tests/game_audio/game_audio_fixture.h"

namespace game {
namespace {

using HeadlessStart = test::GameAudioTest;

// What a headless run does: boot, the hub and its main menu, whose music is really mixed.
TEST_F(HeadlessStart, TheMainMenuShownAtStartPlaysItsMusic) {
    Boot(R"({"TermsAndConditions": true})", false);
    ASSERT_TRUE(audio->AudioPresetActive());
    EXPECT_EQ(audio->CurrenAudioPreset()->Name(), AudioManager::MAIN_MENU_PRESET);
    EXPECT_EQ(ActiveCount("MainMenuMusic"), 1);
    const std::vector<float> heard = Capture(3.0);
    EXPECT_GT(engine::MixStats::ToDecibels(engine::test::Rms(heard)), -40.0f);
}

}  // namespace
}  // namespace game
