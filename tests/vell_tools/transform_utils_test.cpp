/*
 * Checks that GetPath follows the parents up and writes the names root first, joined by slashes; a
 * root gives its bare name, and a null pointer gives the text "null" instead of failing.
 */
#include "vell/tools/transform_utils.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace {

TEST(TransformUtils, GetPathJoinsNamesFromTheRootAndNamesNoObjectNull) {
    engine::World world;
    engine::SceneObject* a = engine::SceneObject::Create("A");
    engine::SceneObject* b = engine::SceneObject::Create("B");
    engine::SceneObject* c = engine::SceneObject::Create("C");
    b->SetParent(a);
    c->SetParent(b);
    EXPECT_EQ(vell::TransformUtils::GetPath(c), "A/B/C");
    EXPECT_EQ(vell::TransformUtils::GetPath(a), "A");
    EXPECT_EQ(vell::TransformUtils::GetPath(nullptr), "null");
}

}  // namespace
