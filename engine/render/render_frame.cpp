/*
 * Collects the world's live render components into typed lists of pointers, then sorts them if the
 * caller needs drawing order. Nothing is copied from the components or the globals, so the frame
 * depends on both staying alive.
 */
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

RenderFrame GatherFrame(const World& world, const ShaderGlobals& globals, bool ordered) {
    RenderFrame frame;
    frame.globals = &globals;
    // The world keeps the live (active, enabled, in a running scene) components of each kind.
    for (Component* c : world.LiveOfKind(kRenderKindRenderer))
        frame.renderers.push_back(static_cast<const Renderer*>(c));
    // The casts are unchecked: they rely on each component's LiveKind naming the list that matches
    // its class.
    for (Component* c : world.LiveOfKind(kRenderKindLight))
        frame.lights.push_back(static_cast<const Light*>(c));
    for (Component* c : world.LiveOfKind(kRenderKindCamera))
        frame.cameras.push_back(static_cast<const Camera*>(c));
    for (Component* c : world.LiveOfKind(kRenderKindParticles))
        if (auto* p = static_cast<const ParticleSystem*>(c); p->IsAlive(false))
            frame.particleSystems.push_back(p);
    for (Component* c : world.LiveOfKind(kRenderKindText))
        frame.texts.push_back(static_cast<const WorldText*>(c));
    if (!ordered) return frame;
    SortInHierarchyOrder(frame.cameras);
    // The sort must be stable and come after the hierarchy sort, so that equal depths keep
    // hierarchy order: A, B, C with depths 1, 0, 0 become B, C, A.
    std::stable_sort(frame.cameras.begin(), frame.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    SortInHierarchyOrder(frame.lights);
    SortInHierarchyOrder(frame.renderers);
    SortInHierarchyOrder(frame.particleSystems);
    SortInHierarchyOrder(frame.texts);
    return frame;
}

}  // namespace engine
