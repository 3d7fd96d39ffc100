#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"

namespace game {

// A sound template and, copied by the audio manager, a playing instance of it: its source's clip
// played with a delay, a fade in and out, offsets cut from both ends, a random start and pitch.
// A looping sound goes round its whole clip on its own source, seamlessly and for as long as it
// plays: the offsets and the random start place only its first pass. Delays, fades and ends run
// on real time, so sounds go on while the game is paused.
class Audio : public engine::Component {
public:
    const std::string& DisplayName() const { return _name; }
    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    std::shared_ptr<const engine::AudioClip> AudioClip() const;

    float AttackTime() const { return _attackTime; }
    float ReleaseTime() const { return _releaseTime; }
    float StartOffset() const { return _startOffset; }
    float EndOffset() const { return _endOffset; }
    bool Loop() const { return _loop; }

    // Playing or scheduled (releasing included).
    bool Active() const { return _active; }
    // Fading out after a Stop.
    bool Releasing() const { return _releasing; }
    float VolumeFactor() const { return _volumeFactor; }
    // The name the audio manager knows this instance's sound by.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // Nothing without a clip. Starts after the start delay and raises AudioStartedEvent.
    void Play(float volumeFactor);
    // Fades out over the release time, then stops; at once without one. Nothing without a clip.
    void Stop();
    void StopImmediate();

    // Seconds of the clip that a sound which does not loop plays: its length less the end offset
    // and the release time.
    float PlayableLength() const;

    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_name", _name);
        v("_audioSource", _audioSource);
        v("_baseVolume", _baseVolume);
        v("_startDelay", _startDelay);
        v("_loop", _loop);
        v("_attackTime", _attackTime);
        v("_releaseTime", _releaseTime);
        v("_startOffset", _startOffset);
        v("_endOffset", _endOffset);
        v("_randomStart", _randomStart);
        v("_randomStartLengthPercent", _randomStartLengthPercent);
        v("_minPitch", _minPitch);
        v("_maxPitch", _maxPitch);
        v("_preload", _preload);
    }

private:
    engine::Routine StartAfterDelay();
    void StartSound();
    engine::Routine EndAfter(double seconds);
    // Eases the volume towards target each frame over time real seconds; stops at the end when
    // asked.
    engine::Routine Fade(float target, float time, bool stopAfter);

    std::string _name;
    engine::Ref<engine::AudioSource> _audioSource;
    float _baseVolume = 1.0f;
    float _startDelay = 0;
    bool _loop = false;
    float _attackTime = 0;
    float _releaseTime = 0;
    float _startOffset = 0;
    float _endOffset = 0;
    bool _randomStart = false;
    float _randomStartLengthPercent = 0.5f;
    float _minPitch = 1.0f;
    float _maxPitch = 1.0f;
    bool _preload = false;  // a designer flag the game does not read

    bool _active = false;
    bool _releasing = false;
    float _volumeFactor = 1.0f;
    std::string _key;
};

}  // namespace game
