#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class Light;
class ParticleSystem;
class Renderer;
class ShaderGlobals;
class World;
class WorldText;

// What one frame would draw: the active and enabled render components of the world's running
// scenes, in hierarchy order, except cameras, which come in drawing order (depth, then hierarchy).
// The pointers are valid only while the frame is being handed to the backend.
struct RenderFrame {
    std::vector<const Camera*> cameras;
    std::vector<const Light*> lights;
    std::vector<const Renderer*> renderers;
    // Only those with something to show (IsAlive).
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<const WorldText*> texts;
    const ShaderGlobals* globals = nullptr;

    // Everything that is drawn, as opposed to what draws or lights it.
    size_t DrawableCount() const {
        return renderers.size() + particleSystems.size() + texts.size();
    }
};

// Unordered, the lists come in no particular order (for a backend that only counts them).
RenderFrame GatherFrame(const World& world, const ShaderGlobals& globals, bool ordered = true);

}  // namespace engine
