#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/object_reader.h"
#include "engine/time/time.h"
#include "game/core/events/presentation_events.h"
#include "game/persistence/profile_manager.h"
#include "tests/game_audio/game_audio_fixture.h"

namespace game {
namespace {

// A sound template of the test: an object with its source and its Audio.
engine::Json Sound(const std::string& name, const std::string& clip, const std::string& group,
                   engine::Json audioFields = engine::Json::object()) {
    engine::Json audio = {{"type", "Audio"}, {"_audioSource", "/" + name}};
    audio.update(audioFields);
    return {
        {"name", name},
        {"components",
         {{{"type", "AudioSource"}, {"_clip", clip}, {"_mixer", "MainMixer"}, {"_output", group}},
          audio}}};
}

class AudioManagerTest : public test::GameAudioTest {
protected:
    void SetUp() override {
        test::GameAudioTest::SetUp();
        AddSound(Sound("TestLong", "Long", "Sound",
                       {{"_startOffset", 2},
                        {"_endOffset", 1},
                        {"_releaseTime", 1},
                        {"_randomStart", true},
                        {"_minPitch", 0.8},
                        {"_maxPitch", 1.2}}),
                 engine::test::SineClip("Long", 12.0, 440, 0.5, 8000));
        AddSound(Sound("TestLoop", "Short", "Music", {{"_loop", true}}),
                 engine::test::SineClip("Short", 1.0, 440, 0.5, 8000));
        AddSound(Sound("TestEnvelope", "Short", "Sound",
                       {{"_startDelay", 0.5},
                        {"_attackTime", 0.5},
                        {"_releaseTime", 0.25},
                        {"_baseVolume", 0.8}}),
                 nullptr);
        AddSound(Sound("TestNoClip", "NoSuchClip", "Sound"), nullptr);
        AddSound(Sound("HitMark", "Short", "Sound"), nullptr);  // a second HitMark: ignored
        Boot(R"({"TermsAndConditions": true, "Music": 0.5, "Sound": 0})");
    }
};

TEST_F(AudioManagerTest, APoolHoldsTwoInstancesOfASoundAndAThirdPlayIsSilent) {
    for (int i = 0; i < 3; ++i) audio->Play("HitMark");
    EXPECT_EQ(audio->Instances("HitMark").size(), 2u);
    EXPECT_EQ(ActiveCount("HitMark"), 2);
    EXPECT_EQ(events.started, (std::vector<std::string>{"HitMark", "HitMark"}));
    // The shipped template came first: the 0.08 s clip, not the test's one-second one.
    EXPECT_LT(audio->Instances("HitMark").front()->AudioClip()->Length(), 0.1);

    world.StepFrames(15);  // both ended: the next play takes the first instance again
    audio->Play("HitMark");
    EXPECT_EQ(audio->Instances("HitMark").size(), 2u);
    EXPECT_TRUE(audio->Instances("HitMark").front()->Active());
}

TEST_F(AudioManagerTest, NamesThatNameNothingAndSoundsWithoutAClipAreIgnored) {
    for (const char* name : {"", "NoSuchSound"}) {
        audio->Play(name);
        audio->Stop(name);
        EXPECT_TRUE(audio->Instances(name).empty()) << name;
    }
    audio->Play("TestNoClip");
    EXPECT_FALSE(ActiveInstance("TestNoClip"));
    audio->Stop("TestNoClip");
    Audio* silent = audio->Instances("TestNoClip").front();
    silent->Stop();
    silent->StopImmediate();
    EXPECT_TRUE(events.started.empty());
    EXPECT_TRUE(events.stopped.empty());
}

TEST_F(AudioManagerTest, ARandomStartLiesBetweenTheStartOffsetAndHalfThePlayableLength) {
    // 12 s less 1 s cut from the end and 1 s of release: 10 s to play, so starts lie in [2, 5].
    float lowest = 10, highest = 0;
    for (int i = 0; i < 60; ++i) {
        audio->Play("TestLong");
        Audio* sound = ActiveInstance("TestLong");
        ASSERT_NE(sound, nullptr);
        const float start = static_cast<float>(sound->AudioSource()->Time());
        lowest = std::min(lowest, start);
        highest = std::max(highest, start);
        EXPECT_GE(sound->AudioSource()->Pitch(), 0.8f);
        EXPECT_LE(sound->AudioSource()->Pitch(), 1.2f);
        sound->StopImmediate();
    }
    EXPECT_GE(lowest, 2.0f - 1e-3f);
    EXPECT_LE(highest, 5.0f + 1e-3f);
    EXPECT_GT(highest - lowest, 2.0f);  // spread over the range, not stuck at one end

    // It ends after the rest of its playable part, fading out over the release time.
    audio->Play("TestLong");
    Audio* sound = ActiveInstance("TestLong");
    const double left = 10.0 - sound->AudioSource()->Time();
    world.StepFrames(static_cast<int>(left * 60) - 3);
    EXPECT_TRUE(events.stopped.size() == 60u);
    world.StepFrames(6);
    EXPECT_TRUE(sound->Active());  // releasing
    EXPECT_LT(sound->AudioSource()->Volume(), 1.0f);
    world.StepFrames(60);
    EXPECT_FALSE(sound->Active());
}

// A loop goes round on its own source, with no gap and no second instance, at the volume it was
// started with, until it is stopped.
TEST_F(AudioManagerTest, ALoopGoesRoundOnItsOwnSourceWithTheVolumeItWasStartedWith) {
    audio->Play("TestLoop", engine::Vec3(1, 2, 3), 0.4f);
    Audio* loop = ActiveInstance("TestLoop");
    ASSERT_NE(loop, nullptr);
    // Each capture holds a whole round of the one-second clip.
    for (int round = 0; round < 3; ++round) {
        const std::vector<float> heard = Capture(1.0);
        EXPECT_GT(engine::test::Rms(heard), 1e-3) << round;
        EXPECT_GT(QuietestRms(heard), 0.8 * engine::test::Rms(heard)) << "a gap in round " << round;
    }
    EXPECT_EQ(events.started.size(), 1u);
    EXPECT_EQ(audio->Instances("TestLoop").size(), 1u);
    EXPECT_TRUE(loop->Active());
    EXPECT_FLOAT_EQ(loop->AudioSource()->Volume(), 0.4f);
    EXPECT_EQ(loop->Owner().Position(), engine::Vec3(1, 2, 3));
    audio->Stop("TestLoop");
    EXPECT_FALSE(loop->Active());
    EXPECT_LT(engine::test::Rms(Capture(0.5)), 1e-6);
}

TEST_F(AudioManagerTest, DelayAttackAndReleaseRunOnRealTimeThroughAPause) {
    Game::Pause();
    audio->Play("TestEnvelope");
    Audio* sound = ActiveInstance("TestEnvelope");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(events.started, std::vector<std::string>{"TestEnvelope"});
    world.StepFrames(24);  // 0.4 s: still waiting
    EXPECT_TRUE(sound->Active());
    EXPECT_FALSE(sound->AudioSource()->IsPlaying());
    world.StepFrames(12);  // started, fading in
    EXPECT_TRUE(sound->AudioSource()->IsPlaying());
    const float rising = sound->AudioSource()->Volume();
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 0.8f);
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(sound->AudioSource()->Volume(), 0.8f);

    sound->Stop();
    world.StepFrames(6);
    EXPECT_TRUE(sound->Active());
    EXPECT_LT(sound->AudioSource()->Volume(), 0.8f);
    world.StepFrames(12);
    EXPECT_FALSE(sound->Active());
    EXPECT_FALSE(sound->AudioSource()->IsPlaying());
    EXPECT_EQ(events.stopped, std::vector<std::string>{"TestEnvelope"});
    Game::Unpause();
}

TEST_F(AudioManagerTest, VolumeSettingsAreClampedStoredAndSentThroughTheCurve) {
    ProfileManager* profile = Game::Profile();
    // The profile's stored settings reach the mixer by the first sound.
    audio->Play("HitMark");
    float level = 0;
    ASSERT_TRUE(audio->Mixer()->GetFloat("Music", level));
    EXPECT_NEAR(level, -80 + 80 * 0.85f, 1e-3);  // the shipped curve gives 0.85 at 0.5
    ASSERT_TRUE(audio->Mixer()->GetFloat("Sound", level));
    EXPECT_EQ(level, -80);

    // The settings window changes the profile and says so; the mixer follows.
    profile->SetSound(1.0f);
    profile->SetVolume(7.0f);
    GameEvents::Raise(SettingsParameterChangedEvent(nullptr));
    ASSERT_TRUE(audio->Mixer()->GetFloat("Sound", level));
    EXPECT_EQ(level, 0);
    EXPECT_FLOAT_EQ(audio->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(profile->Volume(), 1.0f);

    // A manager with a curve that dips below zero: those settings are silence.
    engine::LoadErrors errors;
    engine::ObjectReader reader("test", &engine::Content::Current(), errors);
    const engine::Json json = {
        {"name", "Other"},
        {"components",
         {{{"type", "AudioManager"},
           {"_mixer", "MainMixer"},
           {"_audioVolumeCurve",
            {{"keys",
              {{{"time", 0}, {"value", -0.5}, {"inTangent", 1.5}, {"outTangent", 1.5}},
               {{"time", 1}, {"value", 1}, {"inTangent", 1.5}, {"outTangent", 1.5}}}}}}}}}};
    auto* other = reader.Create(json, world.ActiveScene())->GetComponent<AudioManager>();
    reader.ReadFields();
    struct Case {
        float setting, stored, decibels;
    } cases[] = {{1.5f, 1.0f, 0},   {1.0f, 1.0f, 0},   {0.5f, 0.5f, -60},
                 {0.2f, 0.2f, -80}, {0.0f, 0.0f, -80}, {-0.3f, 0.0f, -80}};
    for (const Case& c : cases) {
        other->SetVolume(c.setting);
        EXPECT_FLOAT_EQ(other->Volume(), c.stored) << c.setting;
        EXPECT_FLOAT_EQ(profile->Volume(), c.stored) << c.setting;
        ASSERT_TRUE(other->Mixer()->GetFloat("Master", level));
        EXPECT_NEAR(level, c.decibels, 1e-3) << c.setting;
    }
    other->SetAmbience(0.75f);
    EXPECT_FLOAT_EQ(profile->Ambience(), 0.75f);
    other->SetMusic(2);
    EXPECT_FLOAT_EQ(profile->Music(), 1.0f);
    other->SetSound(0.5f);
    EXPECT_FLOAT_EQ(profile->Sound(), 0.5f);
}

}  // namespace
}  // namespace game
