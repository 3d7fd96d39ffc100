#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

// How loud and where a voice plays, pushed every frame.
struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;  // false: heard at the listener, whatever the position
    Vec3 position{0};
    float minDistance = 1;
    float maxDistance = 500;
};

struct ListenerPose {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    Vec3 up{0, 1, 0};
};

// Loudness of what a device mixed, for checks and the end-of-run summary.
struct MixStats {
    double seconds = 0;
    float peak = 0;  // largest sample magnitude, 1 = full scale
    double sumSquares = 0;
    size_t samples = 0;
    double Rms() const;
    // Full scale is 0 dBFS; silence reads -inf.
    static float ToDecibels(double level);
};

// Where voices are mixed. Each source of the world plays on one voice; a voice plays one clip
// from an offset. Voices are small integers, never reused while alive.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string_view Name() const = 0;
    // True when the device mixes into memory that the program reads (stats, captures).
    virtual bool RendersToMemory() const { return false; }

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    virtual void Start(int voice, std::shared_ptr<const AudioClip> clip, double offset,
                       const VoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetParams(int voice, const VoiceParams& params) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds into the clip.
    virtual double Offset(int voice) const = 0;
    virtual void SetListener(const ListenerPose& pose) = 0;

    // Real seconds have passed: play heads move on; a device that mixes into memory mixes them.
    virtual void Advance(double seconds) = 0;
    virtual MixStats Stats() const { return {}; }
    // Devices that mix into memory keep what they mix from now on (interleaved stereo floats)
    // until it is taken; others keep nothing.
    virtual void StartCapture() {}
    virtual std::vector<float> TakeCapture() { return {}; }
};

}  // namespace engine
