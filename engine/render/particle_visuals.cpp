/*
 * Works out the particles to draw from the time alone: none is stored, only when each system's
 * stream started and last emitted. A system has a fixed number of slots, their births spread
 * evenly over one lifetime, and each slot starts a new particle every lifetime. System, slot and
 * cycle number seed a hash for the direction, so a particle keeps its course between calls. A
 * system left out of one call loses its state.
 */
#include "engine/render/particle_visuals.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {
// A well-mixed 64-bit hash (splitmix64's finaliser).
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uses the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1.
float Unit(uint64_t h) {
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}
}  // namespace

void ParticleVisuals::Build(const std::vector<const ParticleSystem*>& systems, double time,
                            std::vector<ParticleSprite>& out) {
    for (auto& [id, state] : _states) state.seen = false;
    for (const ParticleSystem* system : systems) {
        uint64_t id = system->InstanceId();
        auto [it, added] = _states.try_emplace(id, State{time, time, true});
        State& state = it->second;
        state.seen = true;
        if (system->IsEmitting()) {
            // A system that stopped and plays again starts a fresh stream.
            if (!added && state.lastEmitted < time - kMaxLife) state.started = time;
            state.lastEmitted = time;
        }
        // The lower bound keeps the divisions by life valid. The upper one means that after
        // kMaxLife without emission no old particle is left, which the restart above relies on.
        float life = std::clamp(system->StartLifetime(), 0.05f, kMaxLife);
        float scale = system->Scale();
        Vec3 origin = system->Owner().DrawnPosition();
        Color color = system->StartColor();
        double elapsed = time - state.started;
        for (int k = 0; k < kParticlesPerSystem; ++k) {
            // With a life of 2 and, say, 4 slots, slot 1 is first born at 0.5. At 3 seconds it has
            // run (3 - 0.5) / 2 = 1.25 cycles: generation 1, age 0.5.
            double offset = life * k / kParticlesPerSystem;
            if (elapsed < offset) continue;
            double cycles = (elapsed - offset) / life;
            auto generation = static_cast<uint64_t>(std::floor(cycles));
            float age = static_cast<float>((cycles - std::floor(cycles)) * life);
            // Only particles born while it still emitted.
            if (time - age > state.lastEmitted + 1e-9) continue;
            uint64_t h =
                Mix(id * 1315423911ull + static_cast<uint64_t>(k) * 2654435761ull + generation);
            float yaw = Unit(h) * 6.2831853f;
            float up = 0.3f + 0.7f * Unit(Mix(h));
            // Completes a unit vector: an up of 0.6 gives a side of 0.8. As up is at least 0.3,
            // particles always rise.
            float side = std::sqrt(std::max(0.0f, 1.0f - up * up));
            Vec3 direction{side * std::cos(yaw), up, side * std::sin(yaw)};
            float t = age / life;
            Color c = color;
            // Halfway through its life a particle has half its alpha and three quarters of its
            // size.
            c.a *= 1.0f - t;
            out.push_back({origin + direction * (kSpeed * scale * age),
                           kSize * scale * (1.0f - 0.5f * t), c, system->Owner().Layer()});
        }
    }
    std::erase_if(_states, [](const auto& entry) { return !entry.second.seen; });
}

}  // namespace engine
