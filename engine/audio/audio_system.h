#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

namespace engine {

class AudioListener;
class AudioSource;

enum class AudioOutput { Null, Loopback, Device };

// The world's sound: the device, the clip library and the playing sources. Every frame it hands
// each playing source's gain, pitch and position and the listener's pose to the device, then lets
// the device advance by the frame's real time, so sounds go on while the game is paused.
class AudioSystem final : public System {
public:
    AudioSystem();
    ~AudioSystem() override;
    static AudioSystem& Current();

    AudioDevice& Device() { return *_device; }
    // Stops every source first: voices do not move between devices. Null brings back the null
    // device.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // Opens the output asked for (a named output device, or the default one); one that cannot
    // be opened is a warning and silence (the null device), never a failure.
    void Open(AudioOutput output, const std::string& deviceName = {});

    // Its folders are the defaults for the loaded content until set otherwise.
    ClipLibrary& Clips();

    SystemOrder Order() const override { return SystemOrder::Audio; }
    void OnFrame(float deltaTime) override;

    size_t PlayingCount() const;

private:
    friend class AudioSource;
    friend class AudioListener;
    void Play(AudioSource& source, double offset);
    void Stop(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    double Offset(const AudioSource& source) const;
    VoiceParams ParamsOf(const AudioSource& source) const;
    ListenerPose Listener() const;

    std::unique_ptr<AudioDevice> _device;
    ClipLibrary _clips;
    bool _foldersSet = false;
    struct Voice {
        Ref<AudioSource> source;
        int voice;
    };
    std::vector<Voice> _voices;
    std::vector<Ref<AudioListener>> _listeners;
};

}  // namespace engine
