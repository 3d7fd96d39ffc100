/*
 * Fills the type registry with the material, component and settings classes of rendering, each
 * under a fixed name.
 */
#include "engine/render/register_render_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"

namespace engine {

// The names are literals given beside the types, so renaming a class does not change the name
// content uses. Renderer, the base of SkinnedMeshRenderer and SpriteRenderer, is not registered;
// its protected constructor keeps it from being created on its own.
void RegisterRenderTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Material>("Material");
    registry.Register<Camera>("Camera");
    registry.Register<Light>("Light");
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<WorldText>("WorldText");
    registry.Register<RenderSettings>("RenderSettings");
}

}  // namespace engine
