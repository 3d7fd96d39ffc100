#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"

namespace engine {

// Plays one clip at a time, at its object's position when spatial. Its output group in the mixer
// scales its volume. Only a source of a live object plays; disabling it stops it.
class AudioSource final : public Component {
public:
    // The clip by name, found in the audio system's clip library; null when there is none.
    std::shared_ptr<const AudioClip> Clip() const;
    const std::string& ClipName() const { return _clip; }
    void SetClip(std::string name);
    bool HasClip() const { return Clip() != nullptr; }

    AudioMixer* Mixer() const { return _mixer.Get(); }
    void SetMixer(AudioMixer* mixer) { _mixer = mixer; }
    const std::string& Output() const { return _output; }
    void SetOutput(std::string group) { _output = std::move(group); }

    // Starts the clip from Time(); nothing without a clip or while the object is not live.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; set while stopped, the next Play starts there, while playing it
    // jumps.
    double Time() const;
    void SetTime(double seconds);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    // Volume times the output group's gain: what the device is given.
    float EffectiveGain() const;

    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_clip", _clip);
        v("_mixer", _mixer);
        v("_output", _output);
        // Fades and pitch variations follow the frames.
        v("_volume", _volume, kPresentation);
        v("_pitch", _pitch, kPresentation);
        v("_loop", _loop);
        v("_spatialBlend", _spatialBlend);
        v("_minDistance", _minDistance);
        v("_maxDistance", _maxDistance);
    }

private:
    friend class AudioSystem;

    std::string _clip;
    Ref<AudioMixer> _mixer;
    std::string _output;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    float _spatialBlend = 0.0f;  // 0: heard as is, 1: placed in the world
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;

    double _startTime = 0;  // where the next Play starts
    int _voice = 0;         // 0: none yet
};

}  // namespace engine
