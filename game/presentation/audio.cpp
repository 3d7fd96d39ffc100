#include "game/presentation/audio.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"

namespace game {
namespace {

// Sound is presentation: its variations draw from a generator of their own, so that what plays
// (which follows the frames) never moves the simulation's draws.
float SoundRange(float min, float max) {
    static std::mt19937_64 generator{0x50d5eed};
    return engine::Random::RangeFromDraw(min, max, generator());
}

}  // namespace

std::shared_ptr<const engine::AudioClip> Audio::AudioClip() const {
    engine::AudioSource* source = _audioSource.Get();
    return source ? source->Clip() : nullptr;
}

float Audio::PlayableLength() const {
    auto clip = AudioClip();
    if (!clip) return 0;
    return static_cast<float>(clip->Length()) - _endOffset - _releaseTime;
}

void Audio::Play(float volumeFactor) {
    if (!AudioClip()) return;
    _active = true;
    _releasing = false;
    _volumeFactor = volumeFactor;
    StopAllRoutines();
    if (_startDelay > 0)
        StartRoutine(StartAfterDelay());
    else
        StartSound();
    GameEvents::Raise(AudioStartedEvent(this));
}

engine::Routine Audio::StartAfterDelay() {
    co_await engine::WaitRealSeconds{_startDelay};
    StartSound();
}

void Audio::StartSound() {
    if (!_audioSource) {  // gone while the start waited
        _active = false;
        return;
    }
    engine::AudioSource& source = *_audioSource;
    const float length = PlayableLength();
    float start = _startOffset;
    if (_randomStart)
        start = SoundRange(start, std::max(start, length * _randomStartLengthPercent));
    if (length - start <= 0) {
        engine::LogWarning("[Audio] {} has nothing left to play after its offsets", Owner().Name());
        StopImmediate();
        return;
    }
    source.SetTime(start);
    source.SetPitch(SoundRange(_minPitch, _maxPitch));
    source.SetLoop(_loop);
    source.Play();
    StopAllRoutines();
    const float volume = _baseVolume * _volumeFactor;
    if (_attackTime > 0) {
        source.SetVolume(0);
        StartRoutine(Fade(volume, _attackTime, false));
    } else {
        source.SetVolume(volume);
    }
    if (!_loop) StartRoutine(EndAfter(length - start));
}

engine::Routine Audio::EndAfter(double seconds) {
    co_await engine::WaitRealSeconds{seconds};
    Stop();
}

engine::Routine Audio::Fade(float target, float time, bool stopAfter) {
    float t = 0;
    for (;;) {
        co_await engine::NextFrame{};
        engine::AudioSource* source = _audioSource.Get();
        if (!source) break;
        t += engine::Time::UnscaledDeltaTime() / time;
        if (t >= 1) {
            source->SetVolume(target);
            break;
        }
        const float current = source->Volume();
        source->SetVolume(current + (target - current) * t);
    }
    if (stopAfter) StopImmediate();
}

void Audio::Stop() {
    if (!AudioClip()) return;
    StopAllRoutines();
    if (_releaseTime > 0 && IsActiveAndEnabled()) {
        _releasing = true;
        StartRoutine(Fade(0, _releaseTime, true));
    } else {
        StopImmediate();
    }
}

void Audio::StopImmediate() {
    if (!AudioClip()) return;
    StopAllRoutines();
    if (engine::AudioSource* source = _audioSource.Get()) source->Stop();
    _active = false;
    _releasing = false;
    GameEvents::Raise(AudioStoppedEvent(this));
}

void Audio::OnDisable() {
    // Its routines end with it: a scheduled or releasing sound would stay active for good.
    if (_active) StopImmediate();
}

}  // namespace game
