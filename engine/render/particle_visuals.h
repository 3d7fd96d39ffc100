#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class ParticleSystem;

// A particle as drawn: a camera-facing square.
struct ParticleSprite {
    Vec3 position;
    float size;
    Color color;
    int layer;  // its system's object's
};

// Turns the playback state of particle systems into particles to draw. A system sends out a
// steady stream from where its object is drawn (so an attached effect follows its object) while it
// emits; each particle flies outwards and fades over its life, and those already out finish their
// flight after emission stops. Directions come from the system's instance id, so a frame looks
// the same on every run.
class ParticleVisuals {
public:
    static constexpr int kParticlesPerSystem = 16;
    // Drawn lives are capped, so that long-lived systems stay near their source.
    static constexpr float kMaxLife = 1.5f;
    static constexpr float kSpeed = 1.5f;  // metres per second at scale 1
    static constexpr float kSize = 0.25f;  // metres at scale 1

    // time: scaled seconds since start-up. Systems not given are forgotten.
    void Build(const std::vector<const ParticleSystem*>& systems, double time,
               std::vector<ParticleSprite>& out);

private:
    struct State {
        double started;      // when it began emitting
        double lastEmitted;  // the last frame it emitted
        bool seen;
    };
    std::map<uint64_t, State> _states;
};

}  // namespace engine
