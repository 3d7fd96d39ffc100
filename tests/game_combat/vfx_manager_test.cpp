/*
 * These tests play visual effects by name through the manager and check how it pools, caps,
 * attaches and places the copies. The fixture loads the content, sets the cap to two copies and
 * installs the manager before a test starts. Counts per name show whether a play made a new copy
 * or took an old one. The last test plays from inside a fixed step, because the position an object
 * is drawn at depends on how frames and steps interleave.
 */
#include "game/core/vfx_manager.h"

#include <functional>

#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"
#include "game/combat/game_effect.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

// Runs its action once, inside the next fixed step, as hits play their effects.
struct NextStep : engine::Component {
    std::function<void()> action;
    void FixedUpdate() override {
        // The exchange empties the member before the call, so the action cannot run a second time,
        // and the emptied member tells DuringNextStep that it may stop.
        if (action) std::exchange(action, nullptr)();
    }
};

class VFXManagerTest : public CombatTest {
protected:
    VFXManagerTest() {
        // Loaded before anything is played, since effects are asked for by name and an unknown
        // name makes no copy.
        engine::Content::Current().Load(std::filesystem::path(VG_SOURCE_DIR) / "content");
        vfx = SpawnObject({{"name", "VFX"},
                           {"components", {{{"type", "VFXManager"}, {"_maxInstances", 2}}}}})
                  ->GetComponent<VFXManager>();
        vfx->Install();
    }
    // A frame need not contain a fixed step, so frames are stepped until the action has run. The
    // call returns only after that, which is why the tests can pass lambdas that capture by
    // reference.
    void DuringNextStep(std::function<void()> action) {
        auto* step = engine::SceneObject::Create("Step")->AddComponent<NextStep>();
        step->action = std::move(action);
        while (step->action) world.StepFrames(1);
        world.Destroy(&step->Owner());
    }
    VFXManager* vfx = nullptr;
};

TEST_F(VFXManagerTest, PlaysPooledCopiesForATimeAndCapsThemPerName) {
    // With a cap of two, the third play takes over the copy at x = 1. The cap counts per name, so
    // the decay effect still gets a copy of its own.
    vfx->Play("VFX_StatusFire", {1, 0, 0}, 0.5f);
    vfx->Play("VFX_StatusFire", {2, 0, 0}, 0.5f);
    vfx->Play("VFX_StatusFire", {3, 0, 0}, 0.5f);  // takes the oldest
    vfx->Play("VFX_StatusDecay", {0, 0, 0}, 0.5f);
    EXPECT_EQ(vfx->InstanceCount("VFX_StatusFire"), 2u);
    EXPECT_EQ(vfx->PlayingCount("VFX_StatusFire"), 2u);
    EXPECT_EQ(vfx->PlayingCount("VFX_StatusDecay"), 1u);
    // Just past the 0.5 seconds asked for: the copies stop playing but stay in the pool.
    Seconds(0.6);
    EXPECT_EQ(vfx->PlayingCount("VFX_StatusFire"), 0u);
    vfx->Play("VFX_StatusFire", {0, 0, 0}, 0.5f);
    EXPECT_EQ(vfx->InstanceCount("VFX_StatusFire"), 2u) << "an idle copy is used again";
    EXPECT_EQ(vfx->PlayingCount("VFX_StatusFire"), 1u);
}

TEST_F(VFXManagerTest, AnAttachedEffectFollowsItsParentAndAnUnknownNameIsSkipped) {
    engine::SceneObject* parent = SpawnObject({{"name", "Parent"}, {"position", {5, 0, 0}}});
    vfx->PlayAttached("VFX_StatusElectric", *parent, 1);
    // The effect is a child of the parent, so moving the parent from 5 to 9 carries it along.
    parent->SetPosition({9, 0, 0});
    ASSERT_EQ(parent->ChildCount(), 1u);
    engine::SceneObject* effect = parent->Child(0);
    EXPECT_EQ(effect->Position(), engine::Vec3(9, 0, 0));
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->IsPlaying());
    Seconds(1.1);
    EXPECT_EQ(parent->ChildCount(), 0u) << "back to the pool";

    vfx->Play("VFX_NoSuchEffect", {0, 0, 0}, 1);
    EXPECT_EQ(vfx->InstanceCount("VFX_NoSuchEffect"), 0u);
}

TEST_F(VFXManagerTest, ACopyPlayedAgainIsDrawnAtItsNewPlaceNotOnItsWayThere) {
    // At this rate frames and fixed steps do not fall together, so drawn positions are blended
    // between steps.
    world.TimeValues().targetFrameRate = 144;
    DuringNextStep([&] {
        vfx->Play("VFX_StatusFire", {1, 0, 0}, 5);
        vfx->Play("VFX_StatusFire", {2, 0, 0}, 5);
    });
    // Ten frames are about 0.07 seconds, far less than the 5 seconds of play, so both copies are
    // still busy and the next play has to take one of them.
    world.StepFrames(10);
    // At the cap: the copy at 1 m is taken for a play 50 m off.
    DuringNextStep([&] { vfx->Play("VFX_StatusFire", {50, 0, 0}, 5); });
    // Looks for the copy by its new place among the root objects of the loaded scenes; it stays
    // null if no effect was moved there.
    engine::SceneObject* moved = nullptr;
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            if (root->GetComponent<GameEffect>() && root->Position() == engine::Vec3(50, 0, 0))
                moved = root.get();
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(vfx->InstanceCount("VFX_StatusFire"), 2u);
    // If the blend still began at the old place, the copy would be drawn somewhere between 1 and
    // 50, for example at 25.5 halfway through a step.
    EXPECT_EQ(moved->DrawnPosition(), engine::Vec3(50, 0, 0));
}

}  // namespace
}  // namespace game::test
