#include "vell/tools/register_tools_types.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/reflect/type_registry.h"
#include "vell/tools/engine_events_relay.h"
#include "vell/tools/keep_across_scenes.h"
#include "vell/tools/timed_routines.h"

namespace {

template <class T>
bool CreatesA(const char* name) {
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(name);
    if (!info || info->kind != engine::TypeInfo::Kind::Component) return false;
    std::unique_ptr<engine::Object> made = info->create();
    return dynamic_cast<T*>(made.get()) != nullptr;
}

TEST(RegisterToolsTypes, ContentCanNameEveryToolComponent) {
    vell::RegisterToolsTypes();
    vell::RegisterToolsTypes();  // again, as a second start-up path might: harmless
    EXPECT_TRUE(CreatesA<vell::KeepAcrossScenes>("KeepAcrossScenes"));
    EXPECT_TRUE(CreatesA<vell::EngineEventsRelay>("EngineEventsRelay"));
    EXPECT_TRUE(CreatesA<vell::TimedRoutines>("TimedRoutines"));
}

}  // namespace
