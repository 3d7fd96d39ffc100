#pragma once

#include <map>

#include "engine/audio/audio_device.h"

namespace engine {

// Plays nothing, but keeps every voice's play head as a real device would, so that sounds still
// end, loop and report their offsets where there is no sound card.
class NullAudioDevice final : public AudioDevice {
public:
    std::string_view Name() const override { return "null"; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override { _voices.erase(voice); }
    void Start(int voice, std::shared_ptr<const AudioClip> clip, double offset,
               const VoiceParams& params) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    double Offset(int voice) const override;
    void SetListener(const ListenerPose&) override {}
    void Advance(double seconds) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double offset = 0;
        VoiceParams params;
        bool playing = false;
    };
    std::map<int, Voice> _voices;
    int _next = 1;
};

}  // namespace engine
