#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/assets/object_reader.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_audio_device.h"
#include "engine/scene/scene_manager.h"
#include "game/core/core_manager.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"
#include "game/core/tables/audio_table.h"
#include "game/presentation/audio_manager.h"
#include "tests/audio/audio_fixture.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {

inline const std::string kShippedContent = std::string(VG_SOURCE_DIR) + "/content";

// The names of the sounds that started and stopped, in order.
struct AudioEvents {
    AudioEvents() {
        GameEvents::Subscribe<AudioStartedEvent>(this, &AudioEvents::OnStarted);
        GameEvents::Subscribe<AudioStoppedEvent>(this, &AudioEvents::OnStopped);
    }
    ~AudioEvents() {
        GameEvents::Unsubscribe<AudioStartedEvent>(this, &AudioEvents::OnStarted);
        GameEvents::Unsubscribe<AudioStoppedEvent>(this, &AudioEvents::OnStopped);
    }
    AudioEvents(const AudioEvents&) = delete;
    AudioEvents& operator=(const AudioEvents&) = delete;

    void OnStarted(const AudioStartedEvent& e) { started.push_back(e.Audio->Key()); }
    void OnStopped(const AudioStoppedEvent& e) { stopped.push_back(e.Audio->Key()); }
    void Clear() { started.clear(), stopped.clear(); }

    std::vector<std::string> started, stopped;
};

// The shipped game booted from S_Boot with its sound mixed on the loopback device. Tests may add
// sound templates of their own to the audio table before the boot.
class GameAudioTest : public GameRootTest {
protected:
    GameAudioTest() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        engine::Logger::SetMinimum(engine::Severity::Warning);
        problems = engine::Content::Current().Load(kShippedContent);
        engine::AudioSystem::Current().Open(engine::AudioOutput::Loopback);
    }

    void SetUp() override {
        ASSERT_TRUE(problems.Empty()) << problems.Summary();
        ASSERT_EQ(engine::AudioSystem::Current().Device().Name(), "loopback");
    }

    // A sound template from its object JSON, with a clip made in code.
    void AddSound(const engine::Json& json, std::shared_ptr<engine::AudioClip> clip) {
        engine::AudioSystem::Current().Clips().Add(std::move(clip));
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        engine::SceneObject* root = reader.Create(json, world.DormantScene());
        reader.ReadFields();
        ASSERT_TRUE(errors.Empty()) << errors.Summary();
        auto* table = static_cast<AudioTable*>(engine::Content::Current().FindAsset("AudioTable"));
        table->Audios.emplace_back(root->GetComponent<Audio>());
    }

    // Boots with the terms accepted and lets the first frames' windows and scenes come up; then,
    // unless asked not to, silences whatever they started, so that a test hears only what it
    // raises.
    void Boot(const std::string& profile = R"({"TermsAndConditions": true})", bool quiet = true) {
        storage.Write("Player.save", profile);
        ASSERT_NE(engine::SceneManager::Current().LoadScene("S_Boot"), nullptr);
        for (int frame = 0; frame < 120 && !Game::Installed(); ++frame) world.StepFrames(1);
        ASSERT_TRUE(Game::Installed());
        audio = Game::Audio();
        ASSERT_NE(audio, nullptr);
        world.StepFrames(60);
        if (!quiet) return;
        audio->StopAudioPreset();
        for (AudioChannelType channel :
             {AudioChannelType::Ambience, AudioChannelType::Music, AudioChannelType::Sound})
            audio->Stop(channel);
        world.StepFrames(180);  // the longest release
        ASSERT_FALSE(Game::Paused());
        events.Clear();
    }

    // What the loopback device mixed over the next seconds.
    std::vector<float> Capture(double seconds) {
        engine::AudioSystem::Current().Device().StartCapture();
        world.StepFrames(static_cast<int>(seconds * 60 + 0.5));
        return engine::AudioSystem::Current().Device().TakeCapture();
    }

    // The loudness of the quietest tenth of a second of what was heard: a gap, a sound that
    // stopped, shows there.
    static double QuietestRms(const std::vector<float>& heard) {
        constexpr size_t kStretch = 2 * engine::OpenALAudioDevice::kLoopbackRate / 10;
        double quietest = heard.size() < kStretch ? 0 : 1;
        for (size_t at = 0; at + kStretch <= heard.size(); at += kStretch)
            quietest = std::min(quietest, engine::test::Rms({heard.begin() + long(at),
                                                             heard.begin() + long(at + kStretch)}));
        return quietest;
    }

    Audio* ActiveInstance(const std::string& name) const {
        for (Audio* a : audio->Instances(name))
            if (a->Active()) return a;
        return nullptr;
    }
    int ActiveCount(const std::string& name) const {
        int n = 0;
        for (Audio* a : audio->Instances(name)) n += a->Active();
        return n;
    }

    engine::LoadErrors problems;
    AudioManager* audio = nullptr;
    AudioEvents events;
};

}  // namespace game::test
