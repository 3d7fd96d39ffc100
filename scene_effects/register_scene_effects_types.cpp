/*
 * Hands the scene components to the engine's shared type registry in one call, each under a string
 * equal to its class name.
 */
#include "scene_effects/register_scene_effects_types.h"

#include "engine/reflect/type_registry.h"
#include "scene_effects/character_head_animator.h"
#include "scene_effects/delayed_transform_animator.h"
#include "scene_effects/demo.h"
#include "scene_effects/demo_button.h"
#include "scene_effects/light_proxy.h"
#include "scene_effects/light_volume.h"
#include "scene_effects/scene_markers.h"

namespace scene_effects {

void RegisterSceneEffectsTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<CharacterHeadAnimator>("CharacterHeadAnimator");
    types.Register<LightVolume>("LightVolume");
    types.Register<LightProxy>("LightProxy");
    types.Register<DelayedTransformAnimator>("DelayedTransformAnimator");
    types.Register<Demo>("Demo");
    types.Register<DemoButton>("DemoButton");
    // These three have no fields but are registered so that content can name them.
    // MapConstructorExtension is abstract, so it cannot be created and has no entry.
    types.Register<AlphaBaker>("AlphaBaker");
    types.Register<FoliageBlock>("FoliageBlock");
    types.Register<MapConstructor>("MapConstructor");
}

}  // namespace scene_effects
