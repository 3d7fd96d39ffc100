// What sound costs a frame: the audio system pushing every playing source to the device and the
// loopback device mixing one 60 Hz frame (800 stereo frames at 48 kHz), as headless runs do.
// There is no goal; a frame of the game has 16.7 ms in all.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

void LoopbackFrame(benchmark::State& state) {
    World world;
    Scene* scene = world.CreateScene("S_Bench");
    AudioSystem& audio = AudioSystem::Current();
    audio.Open(AudioOutput::Loopback);
    std::vector<int16_t> samples(44100 * 4);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / 44100));
    audio.Clips().Add(std::make_shared<AudioClip>("Tone", 44100, 1, std::move(samples)));
    std::vector<AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto* source = SceneObject::Create("Source", scene)->AddComponent<AudioSource>();
        source->Owner().SetPosition(Vec3(static_cast<float>(i % 8), 0, static_cast<float>(i / 8)));
        source->SetClip("Tone");
        source->SetLoop(true);
        source->SetSpatialBlend(i % 2 ? 1.0f : 0.0f);
        sources.push_back(source);
    }
    world.StepFrames(1);
    for (AudioSource* source : sources) source->Play();
    for (auto _ : state) audio.OnFrame(1.0f / 60.0f);
    state.counters["playing"] = static_cast<double>(audio.PlayingCount());
}
BENCHMARK(LoopbackFrame)->Arg(0)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
