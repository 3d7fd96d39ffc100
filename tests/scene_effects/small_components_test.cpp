/*
 * Checks two small scene components by stepping a world and looking at the objects they drive.
 * DelayedTransformAnimator is measured by how far a child part is from its rest place after each
 * fixed step, Demo by the clip each player holds and by the warnings it logs. Both get their
 * private settings through SetField before the first step or frame, because that is when they
 * start with them. The expected numbers rest on 50 fixed steps a second.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "scene_effects/delayed_transform_animator.h"
#include "scene_effects/demo.h"
#include "tests/nav/log_capture.h"
#include "tests/scene_effects/set_field.h"

namespace scene_effects_test {
namespace {

using namespace engine;
using scene_effects::DelayedTransformAnimator;
using scene_effects::Demo;

class SmallComponents : public ::testing::Test {
protected:
    World world;
    // Lets the tests count in fixed steps whatever a frame's length: frames repeat until n more
    // steps have run.
    void Steps(int n) {
        const uint64_t until = world.TimeValues().fixedStepCount + static_cast<uint64_t>(n);
        while (world.TimeValues().fixedStepCount < until) world.StepFrames(1);
    }
};

TEST_F(SmallComponents, ALaggingPartReturnsGeometricallyAndSnapsAtFullSpeed) {
    struct Case {
        float speed;
        float kept;  // of the distance left after each step
    };
    // At 50 steps a second: 10 closes a fifth a step, 50 and more everything.
    for (const Case c : {Case{10, 0.8f}, Case{50, 0}, Case{200, 0}}) {
        SceneObject* owner = SceneObject::Create("Owner");
        owner->SetPosition({3, 0, 0});
        // Moved and turned, so that local and world axes differ and a mix-up of the two would show
        // in the distances.
        owner->SetRotation(Euler(0, 90, 0));
        SceneObject* part = SceneObject::Create("Tail");
        part->SetParent(owner, false);
        part->SetLocalPosition({0, 1, -1});
        auto* lag = owner->AddComponent<DelayedTransformAnimator>();
        SetField(*lag, "_transform", Ref<SceneObject>(part));
        SetField(*lag, "_animationSpeed", c.speed);
        // Has to run before the part is displaced: the place it later returns to is the one it
        // holds during this step.
        Steps(1);  // started
        const Vec3 rest{0, 1, -1};
        part->SetLocalPosition(rest + Vec3(1, 0, 0));
        // The part starts exactly one unit off, so this is both the distance and the share of it
        // that remains.
        float left = 1;
        for (int step = 0; step < 4; ++step) {
            Steps(1);
            // At speed 10 this gives 0.8, 0.64, 0.512 and 0.4096. At 200 a step would close four
            // times the distance, so expecting 0 also checks that the part does not overshoot.
            left *= c.kept;
            EXPECT_NEAR(glm::distance(part->LocalPosition(), rest), left, 1e-5f)
                << c.speed << " step " << step;
        }
        world.DestroyImmediate(owner);
    }
}

TEST_F(SmallComponents, ALaggingPartFirstKeepsItsWorldPlaceWhenTheOwnerMoves) {
    SceneObject* owner = SceneObject::Create("Owner");
    owner->SetRotation(Euler(0, 90, 0));
    SceneObject* part = SceneObject::Create("Tail");
    part->SetParent(owner, false);
    part->SetLocalPosition({0, 1, -1});
    auto* lag = owner->AddComponent<DelayedTransformAnimator>();
    SetField(*lag, "_transform", Ref<SceneObject>(part));
    SetField(*lag, "_animationSpeed", 10.0f);
    Steps(1);
    // The turned owner puts the local (0, 1, -1) at about (-1, 1, 0) in the world.
    const Vec3 world0 = part->Position();
    // A metre along world x, the turned owner's forward.
    owner->Translate({1, 0, 0});
    Steps(1);
    // Left where it was, then a fifth of the way home: 0.8 m behind its rest place.
    EXPECT_NEAR(glm::distance(part->Position(), world0 + Vec3(0.2f, 0, 0)), 0, 1e-4f);
    // Seen from the owner, its move forward drops the part from z -1 to -2; a fifth of that gap of
    // 1 brings it back to -1.8.
    EXPECT_NEAR(part->LocalPosition().z, -1.8f, 1e-4f);
}

TEST_F(SmallComponents, TheShowcaseStepsThroughItsClipsOnEveryPlayer) {
    SceneObject* stage = SceneObject::Create("Showcase");
    std::vector<Ref<ClipPlayer>> players;
    for (int i = 0; i < 3; ++i) {
        auto* player = SceneObject::Create("Model" + std::to_string(i))->AddComponent<ClipPlayer>();
        // Stopped beforehand, so that IsPlaying below shows the demo started it.
        player->Stop();
        players.emplace_back(player);
    }
    auto* demo = stage->AddComponent<Demo>();
    SetField(*demo, "anims", players);
    SetField(*demo, "allAnim", std::vector<std::string>{"Idle", "Walk", "Run"});
    world.StepFrames(1);
    for (auto& p : players) {
        EXPECT_EQ(p->Clip(), "Idle");
        EXPECT_TRUE(p->IsPlaying());
    }
    std::vector<int> indices;
    // Four calls for three clips, to pass the wrap from 2 to 0. PlayAnim moves on before it plays,
    // so the first call gives 1 and not the Idle already running.
    for (int i = 0; i < 4; ++i) {
        demo->PlayAnim();
        indices.push_back(demo->Index());
        for (auto& p : players) EXPECT_EQ(p->Clip(), *demo->CurrentClip());
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0, 1}));
    // RePlay starts the current clip again from its beginning.
    world.StepFrames(30);
    EXPECT_GT(players[0]->Time(), 0);
    demo->RePlay();
    // Exactly zero, as no frame runs between RePlay and this check. The clip is still Walk, index
    // 1, where the fourth PlayAnim left off.
    EXPECT_EQ(players[0]->Time(), 0);
    EXPECT_EQ(players[0]->Clip(), "Walk");
}

TEST_F(SmallComponents, AShowcaseWithNothingToPlayDoesNothingAndSaysSoOnce) {
    struct Case {
        // Also the wording that the warning has to contain, so changing a label here changes what
        // the log is searched for.
        const char* label;
        std::vector<std::string> clips;
        bool player;
    };
    for (const Case& c : {Case{"no clips", {}, true}, Case{"no players", {"Idle"}, false}}) {
        // A fresh capture for each case, made before the demo so that a warning at its start is
        // counted. The first case's demo stays in the world during the second, where a repeated
        // warning of its own would raise the count.
        LogCapture log;
        std::vector<Ref<ClipPlayer>> players;
        ClipPlayer* player = SceneObject::Create("Model")->AddComponent<ClipPlayer>();
        // A marker clip: if the demo touched this player, the name would change. In the second
        // case the player exists but is not handed to the demo.
        player->SetClip("Before");
        if (c.player) players.emplace_back(player);
        auto* demo = SceneObject::Create("Showcase")->AddComponent<Demo>();
        SetField(*demo, "anims", players);
        SetField(*demo, "allAnim", c.clips);
        world.StepFrames(1);
        demo->PlayAnim();
        demo->RePlay();
        demo->PlayAnim();
        EXPECT_EQ(demo->Index(), 0) << c.label;
        EXPECT_EQ(player->Clip(), "Before") << c.label;
        int told = 0;
        for (const auto& line : log.lines) told += line.text.find("[Demo]") != std::string::npos;
        EXPECT_EQ(told, 1) << c.label;
        EXPECT_TRUE(log.Contains(Severity::Warning, c.label)) << c.label;
    }
}

}  // namespace
}  // namespace scene_effects_test
