#include "vell/tools/scene_object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/type_registry.h"
#include "tests/vell_tools/test_support.h"
#include "vell/tools/reusable_object.h"

namespace {

using engine::SceneObject;
using vell::SceneObjectPool;

struct PooledBullet final : engine::Component, vell::IReusableObject {
    template <class V>
    void Visit(V&) {}
    SceneObject* PooledObject() const override { return OwnerPtr(); }
    void ReleaseForReuse() override { ++resets; }
    int resets = 0;
};

class SceneObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TypeRegistry::Get().Register<PooledBullet>("PooledBullet");
        bullet = SceneObject::Create("Bullet", world.DormantScene());
        bullet->AddComponent<PooledBullet>();
        SceneObject* holder = SceneObject::Create("Pool");
        holder->SetActive(false);
        pool = holder->AddComponent<SceneObjectPool>();
        pool->objectPrefab = bullet;
        pool->initialCount = 3;
        holder->SetActive(true);
    }

    engine::World world;
    SceneObject* bullet = nullptr;
    SceneObjectPool* pool = nullptr;
};

TEST_F(SceneObjectPoolTest, HandsOutTheParkedCopiesInCreationOrderThenNewOnes) {
    SceneObject& home = pool->Owner();
    ASSERT_EQ(home.ChildCount(), 3u);
    std::vector<SceneObject*> parked;
    for (size_t i = 0; i < 3; ++i) {
        parked.push_back(home.Child(i));
        EXPECT_FALSE(parked.back()->ActiveSelf());
    }
    for (SceneObject* expected : parked) {
        SceneObject* got = pool->GetObject();
        EXPECT_EQ(got, expected);
        EXPECT_TRUE(got->ActiveSelf());
    }
    SceneObject* fresh = pool->GetObject();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Parent(), nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
    EXPECT_NE(fresh->GetComponent<PooledBullet>(), nullptr);

    fresh->SetPosition({4, 5, 6});
    pool->ReleaseObject(fresh);
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_EQ(fresh->Parent(), &home);
    EXPECT_FLOAT_EQ(fresh->Position().y, 5.0f);  // world pose kept
    EXPECT_EQ(pool->GetObject<PooledBullet>(), fresh->GetComponent<PooledBullet>());
}

TEST_F(SceneObjectPoolTest, ASecondReleaseIsIgnoredSoNoObjectServesTwoUsers) {
    vell::test::LogCapture log;
    while (pool->FreeCount() > 0) pool->GetObject();
    auto* shot = pool->GetObject<PooledBullet>();
    pool->ReleaseObject(static_cast<vell::IReusableObject*>(shot));
    pool->ReleaseObject(static_cast<vell::IReusableObject*>(shot));
    pool->ReleaseObject(shot->PooledObject());
    EXPECT_EQ(shot->resets, 1);
    EXPECT_EQ(pool->FreeCount(), 1u);
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.severity == engine::Severity::Warning;
    EXPECT_EQ(warnings, 2);

    SceneObject* a = pool->GetObject();
    SceneObject* b = pool->GetObject();
    EXPECT_EQ(a, shot->PooledObject());
    EXPECT_NE(a, b);
}

TEST_F(SceneObjectPoolTest, ParkedCopiesDestroyedMeanwhileAreSkipped) {
    SceneObject* first = pool->Owner().Child(0);
    SceneObject* second = pool->Owner().Child(1);
    world.DestroyImmediate(first);
    EXPECT_EQ(pool->GetObject(), second);
}

TEST_F(SceneObjectPoolTest, ADestroyedPoolTakesItsParkedCopiesAndLeavesHandedOutOnes) {
    const engine::Ref<SceneObject> out = pool->GetObject();
    out->SetParent(nullptr);
    std::vector<engine::Ref<SceneObject>> parked;
    for (size_t i = 0; i < pool->Owner().ChildCount(); ++i)
        parked.emplace_back(pool->Owner().Child(i));
    ASSERT_EQ(parked.size(), 2u);
    world.DestroyImmediate(pool);
    for (const auto& object : parked) EXPECT_TRUE(!object || object->IsDestroying());
    world.StepFrames(1);
    for (const auto& object : parked) EXPECT_FALSE(object);
    EXPECT_TRUE(out);
}

}  // namespace
