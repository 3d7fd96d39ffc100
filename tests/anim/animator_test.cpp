/*
 * Drives an Animator through parameters, state transitions, clip events and layer weights, without
 * any mesh or pose. A test hands its parameters and layers to Configure, which writes them into
 * the component and wakes it. It then sets parameters by name, moves time on with Advance, and
 * reads back the state, the triggers or the events heard. Nothing moves between Advance calls, so
 * the order of setting and advancing is part of each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    // SceneObject::Create is given no world, so it relies on the world member, which is built
    // before this body runs.
    AnimatorTest() {
        SceneObject* o = SceneObject::Create("Figure");
        animator = o->AddComponent<Animator>();
    }

    // Parameters and layers as content gives them.
    void Configure(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers) {
        // Visit hands over fields by name and reference. The overload is picked by the vector's
        // type and the name is checked as well, so the assignment lands in the component's own
        // list.
        struct Setter {
            std::vector<AnimatorParameter>& p;
            std::vector<AnimatorLayer>& l;
            void operator()(const char* name, std::vector<AnimatorParameter>& f, unsigned = 0) {
                if (std::string(name) == "_parameters") f = p;
            }
            void operator()(const char* name, std::vector<AnimatorLayer>& f, unsigned = 0) {
                if (std::string(name) == "_layers") f = l;
            }
        } setter{parameters, layers};
        animator->Visit(setter);
        // Awake comes after the lists are filled, so that the animator starts from this content
        // and not from empty lists.
        animator->Awake();
    }

    World world;
    Animator* animator = nullptr;
};

AnimatorParameter Param(const char* name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.Name = name;
    p.Type = type;
    return p;
}

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndMissingOnesAreIgnored) {
    Configure(
        {Param("Speed", AnimatorParameterType::Float), Param("Dead", AnimatorParameterType::Bool),
         Param("Combo", AnimatorParameterType::Int), Param("Hit", AnimatorParameterType::Trigger)},
        {});
    animator->SetFloat("Speed", 2.5f);
    animator->SetBool("Dead", true);
    animator->SetInteger("Combo", 3);
    animator->SetTrigger("Hit");
    EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    EXPECT_TRUE(animator->GetTrigger("Hit"));

    // A write of the wrong type must neither convert nor disturb the value: Dead stays true after
    // being set as a float.
    animator->SetFloat("Dead", 4);       // wrong type
    animator->SetBool("Missing", true);  // not there
    EXPECT_TRUE(animator->GetBool("Dead"));
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_FALSE(animator->HasParameter("Speed", AnimatorParameterType::Bool));
    animator->ResetTrigger("Hit");
    EXPECT_FALSE(animator->GetTrigger("Hit"));
}

TEST_F(AnimatorTest, TransitionsFollowConditionsAndConsumeTheirTriggers) {
    AnimatorLayer base;
    base.Name = "Base";
    base.States = {{"Idle", 1, true, 1, {}}, {"Run", 1, true, 1, {}}, {"Dash", 0.2f, false, 1, {}}};
    // An empty source state matches whichever state is current, which is how Run reaches Dash. An
    // exit time of -1 means none, so those transitions wait on their conditions alone, while Dash
    // to Idle has no condition and waits for one full play.
    base.Transitions = {
        {"Idle", "Run", {{"Moving", AnimatorConditionMode::If, 0}}, -1},
        {"Run", "Idle", {{"Moving", AnimatorConditionMode::IfNot, 0}}, -1},
        {"", "Dash", {{"Dash", AnimatorConditionMode::If, 0}}, -1},
        {"Dash", "Idle", {}, 1.0f},
    };
    Configure({Param("Moving", AnimatorParameterType::Bool),
               Param("Dash", AnimatorParameterType::Trigger)},
              {base});
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("Moving", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    animator->SetTrigger("Dash");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Dash");
    EXPECT_FALSE(animator->GetTrigger("Dash")) << "taken by the transition";
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Dash") << "before its exit time";
    // Moving is cleared first, otherwise Idle's own transition would be free to lead on to Run.
    animator->SetBool("Moving", false);
    // Counting only the advances since Dash was entered, 0.1 + 0.15 = 0.25 is past its length of
    // 0.2, so exit time 1.0 has been reached.
    animator->Advance(0.15f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "once the clip has played";
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPassIncludingAcrossLoops) {
    AnimatorLayer base;
    base.Name = "Base";
    AnimatorState run{"Run", 1.0f, true, 1, {}};
    run.Events = {{0.25f, "Footstep", 1, 0.5f, "Left"}, {0.75f, "Footstep", 2, 0.5f, "Right"}};
    base.States = {run};
    Configure({}, {base});
    std::vector<std::string> heard;
    SceneObject* listener = SceneObject::Create("Listener");
    animator->AddListener(listener,
                          [&](const AnimationEvent& e) { heard.push_back(e.StringParameter); });

    animator->Advance(0.2f);
    EXPECT_TRUE(heard.empty());
    animator->Advance(0.1f);  // 0.3
    EXPECT_EQ(heard, (std::vector<std::string>{"Left"}));
    // One long advance has to deliver each event it passes, in time order, and not just those of
    // the pass it ends in.
    animator->Advance(2.0f);  // 2.3: through 0.75, 1.25, 1.75, 2.25
    EXPECT_EQ(heard, (std::vector<std::string>{"Left", "Right", "Left", "Right", "Left"}));
    // StateTime is the time within the current pass: 2.3 seconds of a one-second loop leave 0.3.
    EXPECT_NEAR(animator->StateTime(), 0.3f, 1e-4f);

    // The subscription is tied to this object. The next second would pass both footsteps again, so
    // a count still at five shows that the callback went with it.
    world.DestroyImmediate(listener);
    animator->Advance(1.0f);
    EXPECT_EQ(heard.size(), 5u) << "a destroyed listener is not called";
}

TEST_F(AnimatorTest, LayersAreFoundByNameAndWeightsStayInRange) {
    AnimatorLayer base, death;
    base.Name = "Base";
    death.Name = "Death";
    death.Weight = 0;
    Configure({}, {base, death});
    EXPECT_EQ(animator->GetLayerIndex("Death"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Rifle"), -1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    // Weights are clamped to 0 to 1, so 3 becomes 1 and -1 becomes 0.
    animator->SetLayerWeight(1, 3);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    animator->SetLayerWeight(1, -1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    animator->SetLayerWeight(7, 1);  // no such layer: ignored
    EXPECT_EQ(animator->GetLayerWeight(7), 0);
}

}  // namespace
