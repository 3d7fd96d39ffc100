#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/time/time.h"
#include "tests/audio/audio_fixture.h"
#include "tests/nav/log_capture.h"

namespace engine {
namespace {

// The null device: nothing is heard, but play heads move as they would on a sound card.
class NullDeviceSource : public test::AudioTest {
protected:
    NullDeviceSource() {
        AudioSystem::Current().Clips().Add(test::SineClip("Second", 1.0));
        source = MakeSource("Second");
    }
    AudioSource* source;
};

TEST_F(NullDeviceSource, PlaysToTheEndOfItsClipInRealTimeThenStops) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Time::SetTimeScale(0);  // a paused game still hears its sounds end
    world.StepFrames(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5, 0.02);
    world.StepFrames(31);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioSystem::Current().PlayingCount(), 0u);
    Time::SetTimeScale(1);
}

TEST_F(NullDeviceSource, SeekPitchAndLoopMoveThePlayHead) {
    source->SetTime(0.75);
    EXPECT_DOUBLE_EQ(source->Time(), 0.75);
    source->SetPitch(2);
    source->Play();
    world.StepFrames(6);  // 0.1 s at double speed
    EXPECT_NEAR(source->Time(), 0.95, 0.01);
    world.StepFrames(6);
    EXPECT_FALSE(source->IsPlaying());  // not looping: over

    source->SetLoop(true);
    source->SetPitch(1);
    source->SetTime(0.9);
    source->Play();
    world.StepFrames(12);  // past the end, round again
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1, 0.02);
    source->SetTime(5);  // beyond the clip: its end
    EXPECT_LE(source->Time(), 1.0);
}

TEST_F(NullDeviceSource, DisablingOrDestroyingASourceStopsIt) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();  // a disabled source does not play
    EXPECT_FALSE(source->IsPlaying());

    AudioSource* other = MakeSource("Second");
    other->Play();
    EXPECT_EQ(AudioSystem::Current().PlayingCount(), 1u);
    world.Destroy(&other->Owner());
    world.StepFrames(1);
    EXPECT_EQ(AudioSystem::Current().PlayingCount(), 0u);
}

TEST_F(NullDeviceSource, ASourceWithoutAClipPlaysNothing) {
    LogCapture log;
    AudioSource* silent = MakeSource("NoSuchClip");
    silent->Play();
    EXPECT_FALSE(silent->IsPlaying());
    EXPECT_FALSE(silent->HasClip());
    EXPECT_TRUE(log.Contains(Severity::Warning, "No clip named 'NoSuchClip'"));
}

TEST_F(NullDeviceSource, AnOutputThatCannotBeOpenedIsAWarningAndSilence) {
    LogCapture log;
    source->Play();
    AudioSystem::Current().Open(AudioOutput::Device, "No Such Sound Card");
    EXPECT_TRUE(log.Contains(Severity::Warning, "the game runs silent"));
    EXPECT_EQ(AudioSystem::Current().Device().Name(), "null");
    EXPECT_FALSE(source->IsPlaying());  // voices do not survive a change of device
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
