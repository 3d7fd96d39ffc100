/*
 * Checks how a qualified C++ type name is cut down to its simple form, first on plain strings and
 * then on a component in a world.
 */
#include "engine/core/type_name.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace outer::inner {
// With Bullet as its argument the full name has qualifiers both outside and inside the angle
// brackets.
template <class T>
struct Pooled : engine::Component {};
struct Bullet {};
}  // namespace outer::inner

namespace {

// Cutting at the last "::" would not do: "outer::Pool<game::Bullet>" would come out as "Bullet>".
TEST(TypeName, DropsQualifiersOutsideTemplateArgumentsAndParentheses) {
    const struct {
        const char* qualified;
        const char* simple;
    } cases[] = {
        {"Plain", "Plain"},
        {"vell::TimedRoutines", "TimedRoutines"},
        {"game::Outer::Nested", "Nested"},
        {"outer::Pool<game::Bullet>", "Pool<game::Bullet>"},
        {"a::Map<k::Key, v::Value<w::X>>", "Map<k::Key, v::Value<w::X>>"},
        {"(anonymous namespace)::Listener", "Listener"},
        {"x::(anonymous namespace)::Ticker", "Ticker"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::SimpleTypeName(c.qualified), c.simple) << c.qualified;
}

TEST(TypeName, ComponentsAndTypesAreNamedAlike) {
    engine::World world;
    auto* pooled = engine::SceneObject::Create("P")
                       ->AddComponent<outer::inner::Pooled<outer::inner::Bullet>>();
    EXPECT_STREQ(pooled->TypeName(), "Pooled<outer::inner::Bullet>");
    // The name asked of the type must match the one the component gives.
    EXPECT_EQ(engine::SimpleTypeName<outer::inner::Pooled<outer::inner::Bullet>>(),
              pooled->TypeName());
}

}  // namespace
