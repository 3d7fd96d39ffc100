#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine::test {

// A mono sine clip made in code.
inline std::shared_ptr<AudioClip> SineClip(const std::string& name, double seconds,
                                           double frequency = 1000, double amplitude = 1.0,
                                           int rate = 48000) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            std::lround(32767 * amplitude * std::sin(2 * std::numbers::pi * frequency * i / rate)));
    return std::make_shared<AudioClip>(name, rate, 1, std::move(samples));
}

// Root-mean-square of interleaved stereo samples, per channel (0 left, 1 right) or of both (-1).
inline double Rms(const std::vector<float>& stereo, int channel = -1) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = 0; i < stereo.size(); ++i)
        if (channel < 0 || static_cast<int>(i % 2) == channel) {
            sum += static_cast<double>(stereo[i]) * stereo[i];
            ++n;
        }
    return n ? std::sqrt(sum / n) : 0;
}

// A running world with a scene, whose audio goes to the device the test opens.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() : scene(world.CreateScene("S_Audio")) {}

    AudioSource* MakeSource(const std::string& clip, Vec3 position = Vec3(0)) {
        SceneObject* object = SceneObject::Create("Source", scene);
        object->SetPosition(position);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    // Mixes seconds of frames and gives what the device mixed meanwhile.
    std::vector<float> Capture(double seconds) {
        AudioSystem::Current().Device().StartCapture();
        world.StepFrames(static_cast<int>(std::lround(seconds * 60)));
        return AudioSystem::Current().Device().TakeCapture();
    }

    World world;
    Scene* scene;
};

}  // namespace engine::test
