#include "engine/render/render_frame.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/hierarchy_order.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"

namespace engine {

RenderFrame GatherFrame(const World& world, const ShaderGlobals& globals) {
    RenderFrame frame;
    frame.globals = &globals;
    // The world's live list is exactly the active and enabled components of running scenes.
    world.ForEachLive([&](Component& c) {
        if (auto* r = dynamic_cast<const Renderer*>(&c))
            frame.renderers.push_back(r);
        else if (auto* l = dynamic_cast<const Light*>(&c))
            frame.lights.push_back(l);
        else if (auto* cam = dynamic_cast<const Camera*>(&c))
            frame.cameras.push_back(cam);
        else if (auto* p = dynamic_cast<const ParticleSystem*>(&c)) {
            if (p->IsAlive(false)) frame.particleSystems.push_back(p);
        } else if (auto* t = dynamic_cast<const WorldText*>(&c))
            frame.texts.push_back(t);
    });
    SortInHierarchyOrder(frame.cameras);
    std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    SortInHierarchyOrder(frame.lights);
    SortInHierarchyOrder(frame.renderers);
    SortInHierarchyOrder(frame.particleSystems);
    SortInHierarchyOrder(frame.texts);
    return frame;
}

}  // namespace engine
