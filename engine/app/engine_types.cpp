#include "engine/app/engine_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
}

}  // namespace engine
