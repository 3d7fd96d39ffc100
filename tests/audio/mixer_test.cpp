/*
 * Checks the arithmetic of AudioMixer without any audio device. Levels are held in decibels, a
 * parameter sets the level of the group it points to, and a group's gain is its own multiplied by
 * those of its parents up the chain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_mixer.h"

namespace engine {
namespace {

void ThreeLevels(AudioMixer& mixer) {
    mixer.Groups = {{"Master", "", 0}, {"Music", "Master", 0}, {"Stingers", "Music", 0}};
    // "Lost" points to a group that does not exist, for the test of refused parameters.
    mixer.Parameters = {{"Master", "Master"}, {"Music", "Music"}, {"Lost", "Nowhere"}};
}

TEST(AudioMixer, DecibelsBecomeGainsWithMinusEightyAsSilence) {
    // Gain is 10^(dB/20), so -20 dB gives 0.1. 40 dB gives the same 10 as 20 dB because the level
    // is capped, and NaN counts as silence.
    struct Case {
        float decibels;
        float gain;
    } cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f},
                 {20, 10}, {40, 10},         {-79.9f, 1.0116e-4f},
                 {-80, 0}, {-200, 0},        {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3 + 1e-9)
            << c.decibels << " dB";
}

TEST(AudioMixer, AGroupIsScaledByItsAncestors) {
    AudioMixer mixer;
    ThreeLevels(mixer);
    ASSERT_TRUE(mixer.SetFloat("Master", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("Music", -6.0206f));
    // Stingers is at 0 dB under two halved groups: 1 x 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(mixer.Gain("Stingers"), 0.25f, 1e-4);
    EXPECT_NEAR(mixer.Gain("Music"), 0.25f, 1e-4);
    EXPECT_NEAR(mixer.Gain("Master"), 0.5f, 1e-4);
    // A source that outputs to no group of the mixer plays as it is.
    EXPECT_FLOAT_EQ(mixer.Gain("Elsewhere"), 1.0f);

    ASSERT_TRUE(mixer.SetFloat("Master", -80));
    EXPECT_EQ(mixer.Gain("Stingers"), 0.0f);
}

TEST(AudioMixer, LevelsAreKeptInRangeAndUnknownParametersRefused) {
    AudioMixer mixer;
    ThreeLevels(mixer);
    float level = 1;
    EXPECT_TRUE(mixer.SetFloat("Music", -300));
    ASSERT_TRUE(mixer.GetFloat("Music", level));
    EXPECT_EQ(level, AudioMixer::kSilence);
    EXPECT_TRUE(mixer.SetFloat("Music", 300));
    ASSERT_TRUE(mixer.GetFloat("Music", level));
    EXPECT_EQ(level, AudioMixer::kMaxLevel);

    EXPECT_FALSE(mixer.SetFloat("Volume", 0));  // no such parameter
    EXPECT_FALSE(mixer.SetFloat("Lost", 0));    // a parameter whose group is missing
    EXPECT_FALSE(mixer.GetFloat("Volume", level));
}

TEST(AudioMixer, AParentLoopInContentEndsTheChain) {
    AudioMixer mixer;
    // Each group is the other's parent. The bounds below accept one pass (0.5) or more (0.25 and
    // down), so only an ending walk is required, not its length.
    mixer.Groups = {{"A", "B", -6.0206f}, {"B", "A", -6.0206f}};
    const float gain = mixer.Gain("A");
    EXPECT_GT(gain, 0.0f);
    EXPECT_LE(gain, 0.5f);
}

}  // namespace
}  // namespace engine
