/*
 * Tests Instantiate, which copies a template object with its children and components, and the way
 * JsonWriter writes references. Templates are built in the world's dormant scene, where Awake does
 * not run, and are then copied. The component types list their fields in Visit, and their types
 * must be registered before a copy is made, which the fixture does for the shared ones. The tests
 * then check where the copied references point, when Awake ran, and that a copy that cannot be
 * made throws.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/type_registry.h"

using namespace engine;

namespace {

struct Gun : Component {
    float damage = 1;
    std::vector<int> ammo;
    template <class V>
    void Visit(V& v) {
        v("_damage", damage);
        v("_ammo", ammo);
    }
};

struct Holder : Component {
    Ref<Gun> inner;          // on a child of the template
    Ref<SceneObject> outer;  // outside the template
    Ref<SceneObject> self;
    // Left out of Visit, so a copy does not inherit it; its value comes from the copy's own Awake.
    bool awokeWithFields = false;
    // 7 is what the test gives the template's gun, against a default of 1, so this is true only if
    // the reference was already set and led to a gun with its copied damage.
    void Awake() override { awokeWithFields = inner && inner->damage == 7; }
    template <class V>
    void Visit(V& v) {
        v("_inner", inner);
        v("_outer", outer);
        v("_self", self);
    }
};

class Clone : public ::testing::Test {
protected:
    // Runs before each test, so the same two types are registered repeatedly under the same names.
    void SetUp() override {
        TypeRegistry::Get().Register<Gun>("Gun");
        TypeRegistry::Get().Register<Holder>("Holder");
    }
    World world;
};

TEST_F(Clone, RemapsInnerReferencesKeepsOuterOnesAndTakesTheAuthoredFlag) {
    SceneObject* target = SceneObject::Create("Target");
    SceneObject* tmpl = SceneObject::Create("Template", world.DormantScene());
    SceneObject* barrel = SceneObject::Create("Barrel", world.DormantScene());
    barrel->SetParent(tmpl, false);
    barrel->SetLocalPosition({0, 0, 1});
    auto* gun = barrel->AddComponent<Gun>();
    gun->damage = 7;
    gun->ammo = {1, 2};
    auto* holder = tmpl->AddComponent<Holder>();
    holder->inner = gun;
    holder->outer = target;
    holder->self = tmpl;
    EXPECT_FALSE(holder->awokeWithFields);  // templates are dormant
    EXPECT_EQ(tmpl->GetScene(), nullptr);

    SceneObject* copy = Instantiate(*tmpl, {5, 0, 0}, Euler(0, 90, 0));
    auto* copyHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copyHolder, nullptr);
    EXPECT_TRUE(copyHolder->awokeWithFields);  // fields were in place before Awake
    // The reference must lead to the gun on the copy's own Barrel, not back to the template's. The
    // target lies outside the template, so that reference stays as it was.
    EXPECT_NE(copyHolder->inner.Get(), gun);
    EXPECT_EQ(copyHolder->inner.Get(), copy->Find("Barrel")->GetComponent<Gun>());
    EXPECT_EQ(copyHolder->inner->ammo, (std::vector<int>{1, 2}));
    EXPECT_EQ(copyHolder->outer.Get(), target);
    EXPECT_EQ(copyHolder->self.Get(), copy);
    // Barrel sits at (0, 0, 1) under its parent. A turn of 90 degrees about y takes that to (1, 0,
    // 0), and the copy stands at x = 5, which gives 6.
    EXPECT_NEAR(copy->Find("Barrel")->Position().x, 6.0f, 1e-5f);  // rotated child offset

    tmpl->SetActive(false);
    SceneObject* inactive = Instantiate(*tmpl);
    EXPECT_FALSE(inactive->ActiveSelf());
    // The copy takes over the inactive flag, and its Awake has not run.
    EXPECT_FALSE(inactive->GetComponent<Holder>()->awokeWithFields);
}

TEST_F(Clone, UnregisteredComponentsCannotBeCopied) {
    // Deliberately not registered, which must give an exception and not a copy that lacks the
    // component.
    struct Plain : Component {};
    SceneObject* tmpl = SceneObject::Create("T", world.DormantScene());
    tmpl->AddComponent<Plain>();
    EXPECT_THROW(Instantiate(*tmpl), std::logic_error);
}

}  // namespace

namespace {

struct Pointer : engine::Component {
    engine::Ref<Gun> gun;
    engine::Ref<engine::SceneObject> object;
    template <class V>
    void Visit(V& v) {
        v("_gun", gun);
        v("_object", object);
    }
};

TEST_F(Clone, WrittenReferencesNameTemplatesByNameAndSceneObjectsByPath) {
    SceneObject* tmpl = SceneObject::Create("P_Gun", world.DormantScene());
    // Not attached to any object: writing needs nothing but Visit.
    Pointer p;
    p.gun = tmpl->AddComponent<Gun>();
    SceneObject* parent = SceneObject::Create("Level");
    SceneObject* child = SceneObject::Create("Door");
    child->SetParent(parent);
    p.object = child;
    Json out;
    JsonWriter writer(out);
    p.Visit(writer);
    // The gun's object is a dormant template, so the reference is written as that object's name.
    // Door is in a live scene and gets its full path from the root.
    EXPECT_EQ(out.dump(), R"({"_gun":"P_Gun","_object":"/Level/Door"})");
}

}  // namespace

namespace {

// Visits a field only once armed, which is no field of its own: a fresh copy visits fewer.
struct Moody : engine::Component {
    bool armed = false;
    float extra = 0;
    float health = 10;
    template <class V>
    void Visit(V& v) {
        if (armed) v("_extra", extra);
        // The kRuntime mark does not keep a field out of a copy: health arrives as 3, not as the
        // default 10.
        v("_health", health, engine::kRuntime);
    }
};

TEST_F(Clone, ChecksThatOriginalAndCopyVisitTheSameFieldsAndCopiesRunTimeState) {
    engine::TypeRegistry::Get().Register<Moody>("Moody");
    SceneObject* tmpl = SceneObject::Create("T", world.DormantScene());
    auto* moody = tmpl->AddComponent<Moody>();
    moody->health = 3;
    SceneObject* copy = Instantiate(*tmpl);
    EXPECT_EQ(copy->GetComponent<Moody>()->health, 3);  // run-time state is copied

    // Only the original is armed. As the flag is not visited, the new copy starts with false and
    // visits _health where the original visits _extra, which is the mismatch named in the message.
    moody->armed = true;
    // Taken once the template exists, so the count includes it and would grow only by a leftover
    // copy.
    const size_t before = world.DormantScene()->RootCount();
    try {
        Instantiate(*tmpl);
        ADD_FAILURE() << "a copy whose fields differ was made";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Cannot copy 'T': component Moody: the original and "
                                             "the copy visit different fields: '_extra' against "
                                             "'_health'"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(world.DormantScene()->RootCount(), before);  // no half copy left behind
}

}  // namespace
