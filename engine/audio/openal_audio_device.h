#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// OpenAL Soft: either the system's output device, mixed by the library in real time, or its
// loopback device, which mixes only when advanced and into memory, so that headless runs and
// tests hear exactly what a player would. A process whose first device is a loopback one opens no
// system sound backend at all.
class OpenALAudioDevice final : public AudioDevice {
public:
    static constexpr int kLoopbackRate = 48000;

    // Null, with the reason in error, when no device can be opened. An empty name opens the
    // system's default output.
    static std::unique_ptr<OpenALAudioDevice> OpenOutput(std::string& error,
                                                         const std::string& name = {});
    static std::unique_ptr<OpenALAudioDevice> OpenLoopback(std::string& error,
                                                           int sampleRate = kLoopbackRate);
    ~OpenALAudioDevice() override;

    std::string_view Name() const override { return _loopback ? "loopback" : "output"; }
    bool RendersToMemory() const override { return _loopback; }

    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, std::shared_ptr<const AudioClip> clip, double offset,
               const VoiceParams& params) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    bool IsPlaying(int voice) const override;
    double Offset(int voice) const override;
    void SetListener(const ListenerPose& pose) override;
    void Advance(double seconds) override;
    MixStats Stats() const override { return _stats; }

    void StartCapture() override;
    std::vector<float> TakeCapture() override;
    int SampleRate() const { return _sampleRate; }

private:
    OpenALAudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate);
    void MakeCurrent() const;
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    void Render(size_t frames);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    int _sampleRate;
    double _pendingFrames = 0;  // the fraction of a frame not mixed yet
    std::map<int, unsigned> _voices;
    int _next = 1;
    struct Buffer {
        std::shared_ptr<const AudioClip> clip;  // kept alive while the buffer is
        unsigned id;
    };
    std::map<const AudioClip*, Buffer> _buffers;
    std::vector<float> _mix;
    std::vector<float> _capture;
    bool _capturing = false;
    MixStats _stats;
};

}  // namespace engine
