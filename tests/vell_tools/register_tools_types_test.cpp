#include "vell/tools/register_tools_types.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/reflect/type_registry.h"
#include "vell/tools/engine_events_relay.h"
#include "vell/tools/group_id.h"
#include "vell/tools/keep_across_scenes.h"
#include "vell/tools/object_id.h"
#include "vell/tools/orthographic_width.h"
#include "vell/tools/scene_object_pool.h"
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
    EXPECT_TRUE(CreatesA<vell::ObjectId>("ObjectId"));
    EXPECT_TRUE(CreatesA<vell::GroupId>("GroupId"));
    EXPECT_TRUE(CreatesA<vell::SceneObjectPool>("SceneObjectPool"));
    EXPECT_TRUE(CreatesA<vell::OrthographicWidth>("OrthographicWidth"));
}

}  // namespace
