#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/camera.h"
#include "tests/audio/audio_fixture.h"

namespace engine {
namespace {

// OpenAL Soft's loopback device mixes into memory: what a player would hear, checked sample by
// sample.
class Loopback : public test::AudioTest {
protected:
    Loopback() {
        AudioSystem::Current().Open(AudioOutput::Loopback);
        AudioSystem::Current().Clips().Add(test::SineClip("Tone", 2.0, 1000, 0.5));
    }

    void SetUp() override { ASSERT_EQ(AudioSystem::Current().Device().Name(), "loopback"); }
};

TEST_F(Loopback, APlayedClipIsMixedAtTheLevelItWasGiven) {
    EXPECT_EQ(test::Rms(Capture(0.25)), 0.0);  // nothing plays: silence

    AudioSource* source = MakeSource("Tone");
    source->Play();
    const double full = test::Rms(Capture(0.5));
    // A 0.5 sine has an RMS of 0.354; a centred mono source reaches each side at about -3 dB.
    EXPECT_GT(full, 0.2);
    EXPECT_LT(full, 0.4);

    source->SetVolume(0.5f);
    Capture(0.05);  // the gain reaches the mixer from the next frame
    EXPECT_NEAR(test::Rms(Capture(0.5)) / full, 0.5, 0.03);

    source->Stop();
    Capture(0.05);
    EXPECT_LT(test::Rms(Capture(0.25)), 1e-6);
}

TEST_F(Loopback, TheMixerGroupSetsTheLevelAndMinusEightyDecibelsIsSilence) {
    AudioMixer mixer;
    mixer.Groups = {{"Master", "", 0}, {"Sound", "Master", 0}};
    mixer.Parameters = {{"Master", "Master"}, {"Sound", "Sound"}};
    AudioSource* source = MakeSource("Tone");
    source->SetMixer(&mixer);
    source->SetOutput("Sound");
    source->Play();
    Capture(0.05);
    const double full = test::Rms(Capture(0.5));

    mixer.SetFloat("Sound", -6.0206f);
    Capture(0.05);
    EXPECT_NEAR(test::Rms(Capture(0.5)) / full, 0.5, 0.03);
    mixer.SetFloat("Master", -80);
    Capture(0.05);
    EXPECT_LT(test::Rms(Capture(0.5)), 1e-6);
    EXPECT_TRUE(source->IsPlaying());  // silent, not stopped
}

TEST_F(Loopback, ASpatialSourceIsHeardFromWhereItStandsAgainstTheListener) {
    SceneObject* camera = SceneObject::Create("Camera", scene);
    camera->AddComponent<AudioListener>();
    AudioSource* source = MakeSource("Tone", Vec3(4, 0, 0));  // +X is the listener's right
    source->SetSpatialBlend(1);
    source->Play();
    Capture(0.05);
    std::vector<float> right = Capture(0.25);
    EXPECT_GT(test::Rms(right, 1), 2 * test::Rms(right, 0));

    camera->SetEulerAngles(Vec3(0, 180, 0));  // turned round, the source is on the left
    Capture(0.05);
    std::vector<float> left = Capture(0.25);
    EXPECT_GT(test::Rms(left, 0), 2 * test::Rms(left, 1));

    // Farther away is quieter.
    const double near = test::Rms(left);
    source->Owner().SetPosition(Vec3(40, 0, 0));
    Capture(0.05);
    EXPECT_LT(test::Rms(Capture(0.25)), near / 4);
}

TEST_F(Loopback, WithoutAListenerTheMainCameraHears) {
    SceneObject* eye = SceneObject::Create("Camera", scene);
    eye->AddComponent<Camera>()->SetMainCamera(true);
    eye->SetEulerAngles(Vec3(0, 90, 0));  // facing +X: a source ahead on +Z is on its left
    AudioSource* source = MakeSource("Tone", Vec3(0, 0, 4));
    source->SetSpatialBlend(1);
    source->Play();
    Capture(0.05);
    std::vector<float> heard = Capture(0.25);
    EXPECT_GT(test::Rms(heard, 0), 2 * test::Rms(heard, 1));
}

TEST_F(Loopback, MixedSecondsAndLoudnessAreCounted) {
    MakeSource("Tone")->Play();
    Capture(1.0);
    const MixStats stats = AudioSystem::Current().Device().Stats();
    EXPECT_NEAR(stats.seconds, 1.0, 1e-3);
    EXPECT_GT(stats.peak, 0.25f);
    EXPECT_LE(stats.peak, 0.5f);
    EXPECT_GT(MixStats::ToDecibels(stats.Rms()), -20.0f);
}

}  // namespace
}  // namespace engine
