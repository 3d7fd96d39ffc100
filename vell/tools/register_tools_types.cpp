#include "vell/tools/register_tools_types.h"

#include "engine/reflect/type_registry.h"
#include "vell/tools/engine_events_relay.h"
#include "vell/tools/keep_across_scenes.h"
#include "vell/tools/timed_routines.h"

namespace vell {

void RegisterToolsTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<KeepAcrossScenes>("KeepAcrossScenes");
    registry.Register<EngineEventsRelay>("EngineEventsRelay");
    registry.Register<TimedRoutines>("TimedRoutines");
}

}  // namespace vell
