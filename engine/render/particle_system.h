#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_kinds.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// An effect's playback state without individual particles: playing advances the playback time on
// scaled frame time; a system that is not looping stops at the end of its duration. Particles
// emitted last live on for the start lifetime after emission ends, so the system stays alive until
// they are gone. The operations reach the active particle systems below as well unless told not to.
// Deactivating the object stops and clears it; with play on awake, enabling it plays it again.
class ParticleSystem final : public Component {
public:
    int LiveKind() const override { return kRenderKindParticles; }
    // Restarts from time 0 unless already playing; an inactive system does not play.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the particles alive now; a playing system goes on emitting.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _playing && _emissionEnabled; }
    // Playing, or particles remain.
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    bool EmissionEnabled() const { return _emissionEnabled; }
    void SetEmissionEnabled(bool enabled);
    // Multiplies the start size and the simulated space: an effect played at 2 looks twice as big.
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_duration", _duration);
        v("_loop", _loop);
        v("_playOnAwake", _playOnAwake);
        v("_startLifetime", _startLifetime);
        v("_emissionEnabled", _emissionEnabled);
        v("_scale", _scale);
        v("_startColor", _startColor);
    }

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);

    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    float _startLifetime = 5.0f;
    bool _emissionEnabled = true;
    float _scale = 1.0f;
    Color _startColor;

    bool _playing = false;
    float _time = 0.0f;
    // Until the last emitted particle dies.
    float _particlesLeft = 0.0f;
};

}  // namespace engine
