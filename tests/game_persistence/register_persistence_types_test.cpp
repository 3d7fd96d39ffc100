/*
 * Registers the persistence types, looks up "ProfileManager" by its string name and checks that
 * the registry's create function yields an object whose dynamic type is a ProfileManager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/reflect/type_registry.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/register_persistence_types.h"

namespace game::test {
namespace {

TEST(PersistenceTypes, ScenesCanNameTheProfileManager) {
    RegisterPersistenceTypes();
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find("ProfileManager");
    ASSERT_NE(info, nullptr);
    const std::unique_ptr<engine::Object> made = info->create();
    EXPECT_NE(dynamic_cast<ProfileManager*>(made.get()), nullptr);
}

}  // namespace
}  // namespace game::test
