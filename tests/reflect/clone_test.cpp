#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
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
    bool awokeWithFields = false;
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
    EXPECT_NE(copyHolder->inner.Get(), gun);
    EXPECT_EQ(copyHolder->inner.Get(), copy->Find("Barrel")->GetComponent<Gun>());
    EXPECT_EQ(copyHolder->inner->ammo, (std::vector<int>{1, 2}));
    EXPECT_EQ(copyHolder->outer.Get(), target);
    EXPECT_EQ(copyHolder->self.Get(), copy);
    EXPECT_NEAR(copy->Find("Barrel")->Position().x, 6.0f, 1e-5f);  // rotated child offset

    tmpl->SetActive(false);
    SceneObject* inactive = Instantiate(*tmpl);
    EXPECT_FALSE(inactive->ActiveSelf());
    EXPECT_FALSE(inactive->GetComponent<Holder>()->awokeWithFields);
}

TEST_F(Clone, UnregisteredComponentsCannotBeCopied) {
    struct Plain : Component {};
    SceneObject* tmpl = SceneObject::Create("T", world.DormantScene());
    tmpl->AddComponent<Plain>();
    EXPECT_THROW(Instantiate(*tmpl), std::logic_error);
}

}  // namespace
