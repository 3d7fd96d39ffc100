/*
 * Gives the engine's type registry each tool component together with the string it is registered
 * under.
 */
#include "vell/tools/register_tools_types.h"

#include "engine/reflect/type_registry.h"
#include "vell/tools/engine_events_relay.h"
#include "vell/tools/group_id.h"
#include "vell/tools/keep_across_scenes.h"
#include "vell/tools/object_id.h"
#include "vell/tools/orthographic_width.h"
#include "vell/tools/scene_object_pool.h"
#include "vell/tools/timed_routines.h"

namespace vell {

void RegisterToolsTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // Content refers to these strings, so changing one breaks content that still uses the old
    // name.
    registry.Register<KeepAcrossScenes>("KeepAcrossScenes");
    registry.Register<EngineEventsRelay>("EngineEventsRelay");
    registry.Register<TimedRoutines>("TimedRoutines");
    registry.Register<ObjectId>("ObjectId");
    registry.Register<GroupId>("GroupId");
    // Without this entry the pool's inherited ValidateFields would only warn and check nothing.
    registry.Register<SceneObjectPool>("SceneObjectPool");
    registry.Register<OrthographicWidth>("OrthographicWidth");
}

}  // namespace vell
