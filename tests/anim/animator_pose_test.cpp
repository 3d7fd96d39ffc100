#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/clip_sampling.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Three joints in a chain (Hips, Spine, Arm) and clips that each move one joint along X, so that
// a pose reads back which clip put each joint where.
MeshData Figure() {
    MeshData mesh;
    mesh.skin.names = {"Hips", "Spine", "Arm"};
    mesh.skin.parents = {-1, 0, 1};
    mesh.skin.rest.assign(3, JointPose{});
    mesh.skin.inverseBind.assign(3, Mat4(1.0f));
    auto slide = [](const char* name, int joint, float to) {
        MeshClip clip;
        clip.name = name;
        clip.length = 1;
        ClipChannel c;
        c.joint = joint;
        c.path = ClipChannel::Path::Translation;
        c.times = {0, 1};
        c.values = {Vec4(to, 0, 0, 0), Vec4(to, 0, 0, 0)};
        clip.channels.push_back(c);
        return clip;
    };
    // Walk and Run move the legs' joint (Hips) and the arm; Aim moves the arm alone.
    MeshClip walk = slide("Walk", 0, 1), run = slide("Run", 0, 3), aim = slide("Aim", 2, 10);
    walk.channels.push_back(slide("", 2, 1).channels[0]);
    run.channels.push_back(slide("", 2, 3).channels[0]);
    mesh.clips = {slide("Idle", 0, 0), walk, run, aim};
    return mesh;
}

AnimatorParameter Param(const char* name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.Name = name;
    p.Type = type;
    return p;
}

AnimatorState State(const char* name, const char* clip) {
    AnimatorState s;
    s.Name = name;
    s.Clip = clip;
    return s;
}

class AnimatorPoseTest : public ::testing::Test {
protected:
    void Configure(std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers) {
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
        animator = SceneObject::Create("Figure")->AddComponent<Animator>();
        animator->Visit(setter);
        animator->Awake();
    }
    // The X of each joint in the pose now.
    std::vector<float> Xs() {
        std::vector<JointPose> pose = mesh.skin.rest;
        EXPECT_TRUE(animator->SamplePose(mesh, pose));
        return {pose[0].position.x, pose[1].position.x, pose[2].position.x};
    }

    World world;
    MeshData mesh = Figure();
    Animator* animator = nullptr;
};

TEST_F(AnimatorPoseTest, ATransitionCrossFadesOverItsDuration) {
    AnimatorLayer base;
    base.States = {State("Idle", "Idle"), State("Walk", "Walk")};
    AnimatorTransition go;
    go.From = "Idle";
    go.To = "Walk";
    go.Duration = 0.4f;
    go.Conditions = {{"Moving", AnimatorConditionMode::If, 0}};
    base.Transitions = {go};
    Configure({Param("Moving", AnimatorParameterType::Bool)}, {base});
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(Xs()[0], 0);
    animator->SetBool("Moving", true);
    animator->Advance(0.1f);  // enters Walk: the fade starts
    EXPECT_FLOAT_EQ(Xs()[0], 0);
    animator->Advance(0.2f);  // half way
    EXPECT_NEAR(Xs()[0], 0.5f, 1e-5f);
    animator->Advance(0.3f);  // past the fade
    EXPECT_FLOAT_EQ(Xs()[0], 1);
}

TEST_F(AnimatorPoseTest, ABlendMixesTheTwoClipsAroundTheParameter) {
    AnimatorLayer base;
    AnimatorState move;
    move.Name = "Move";
    move.BlendParameter = "Speed";
    move.Motions = {{"Walk", 0.5f}, {"Run", 1.0f}};
    base.States = {move};
    Configure({Param("Speed", AnimatorParameterType::Float)}, {base});
    struct Case {
        float speed, x;
    } cases[] = {{0.0f, 1}, {0.5f, 1}, {0.75f, 2}, {1.0f, 3}, {2.0f, 3}};
    for (const Case& c : cases) {
        animator->SetFloat("Speed", c.speed);
        EXPECT_NEAR(Xs()[0], c.x, 1e-5f) << c.speed;
    }
}

// The upper layer aims over running legs: its mask takes the spine and what hangs from it, and
// its weight blends it in; the legs' joint keeps the base layer's pose.
TEST_F(AnimatorPoseTest, AMaskedLayerMovesOnlyItsJointsByItsWeight) {
    AnimatorLayer base;
    base.States = {State("Run", "Run")};
    AnimatorLayer upper;
    upper.Name = "Upper";
    upper.Mask = {"Spine"};
    upper.States = {State("Aim", "Aim")};
    Configure({}, {base, upper});
    std::vector<float> x = Xs();
    EXPECT_FLOAT_EQ(x[0], 3);
    EXPECT_FLOAT_EQ(x[2], 10);
    animator->SetLayerWeight(1, 0.5f);
    x = Xs();
    EXPECT_FLOAT_EQ(x[0], 3);
    EXPECT_NEAR(x[2], 6.5f, 1e-5f);
    // A mask on a joint takes everything below it: masked at the hips, the aim reaches the arm.
    upper.Mask = {"Hips"};
    Configure({}, {base, upper});
    EXPECT_FLOAT_EQ(Xs()[2], 10);
    // Masked to a joint the figure lacks, the layer moves nothing.
    upper.Mask = {"Tail"};
    Configure({}, {base, upper});
    EXPECT_FLOAT_EQ(Xs()[2], 3);
}

// Both stance layers listen for the same trigger: each takes it in the same advance.
TEST_F(AnimatorPoseTest, ATriggerReachesEveryLayerOfOneAdvance) {
    auto layer = [](const char* name) {
        AnimatorLayer l;
        l.Name = name;
        AnimatorState idle = State("Hold", "Idle"), shoot = State("Shoot", "Aim");
        shoot.Loop = false;
        l.States = {idle, shoot};
        AnimatorTransition fire;
        fire.To = "Shoot";
        fire.Conditions = {{"Fire", AnimatorConditionMode::If, 0}};
        l.Transitions = {fire};
        return l;
    };
    Configure({Param("Fire", AnimatorParameterType::Trigger)}, {layer("Rifle"), layer("Sword")});
    animator->SetTrigger("Fire");
    animator->Advance(0.02f);
    EXPECT_EQ(animator->CurrentState(0), "Shoot");
    EXPECT_EQ(animator->CurrentState(1), "Shoot");
    EXPECT_FALSE(animator->GetTrigger("Fire"));
}

TEST(ClipSampling, StepLinearAndCubicKeysAreReadAsTheFileMeansThem) {
    ClipChannel c;
    c.joint = 0;
    c.path = ClipChannel::Path::Translation;
    c.times = {0, 1};
    MeshClip clip;
    clip.length = 1;
    std::vector<JointPose> pose(1);
    c.interpolation = ClipChannel::Interpolation::Step;
    c.values = {Vec4(0), Vec4(2, 0, 0, 0)};
    clip.channels = {c};
    SampleClip(clip, 0.75f, pose);
    EXPECT_FLOAT_EQ(pose[0].position.x, 0);
    clip.channels[0].interpolation = ClipChannel::Interpolation::Linear;
    SampleClip(clip, 0.75f, pose);
    EXPECT_FLOAT_EQ(pose[0].position.x, 1.5f);
    // Cubic: in-tangent, value, out-tangent per key; flat tangents ease in and out.
    clip.channels[0].interpolation = ClipChannel::Interpolation::CubicSpline;
    clip.channels[0].values = {Vec4(0), Vec4(0), Vec4(0), Vec4(0), Vec4(2, 0, 0, 0), Vec4(0)};
    SampleClip(clip, 0.5f, pose);
    EXPECT_FLOAT_EQ(pose[0].position.x, 1.0f);
    SampleClip(clip, 0.25f, pose);
    EXPECT_NEAR(pose[0].position.x, 2 * (3 * 0.0625f - 2 * 0.015625f), 1e-6f);
    // Rotations turn the short way between keys.
    ClipChannel r;
    r.path = ClipChannel::Path::Rotation;
    r.times = {0, 1};
    const Quat q = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));
    r.values = {Vec4(0, 0, 0, 1), Vec4(q.x, q.y, q.z, q.w)};
    clip.channels = {r};
    SampleClip(clip, 0.5f, pose);
    EXPECT_NEAR(glm::degrees(glm::angle(pose[0].rotation)), 45.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(ClipPlayer, PlaysItsClipLoopingOrHoldingTheEnd) {
    World world;
    MeshData mesh = Figure();
    mesh.clips[1].channels[0].values = {Vec4(0), Vec4(4, 0, 0, 0)};  // Walk: 0 to 4 over 1 s
    ClipPlayer* player = SceneObject::Create("Prop")->AddComponent<ClipPlayer>();
    player->SetClip("Walk");
    player->Play();
    std::vector<JointPose> pose = mesh.skin.rest;
    ASSERT_TRUE(player->SamplePose(mesh, pose));
    player->Advance(0.25f);
    ASSERT_TRUE(player->SamplePose(mesh, pose));
    EXPECT_NEAR(pose[0].position.x, 1.0f, 1e-5f);
    player->Advance(1.0f);  // past the end: around again
    ASSERT_TRUE(player->SamplePose(mesh, pose));
    EXPECT_NEAR(pose[0].position.x, 1.0f, 1e-5f);
    player->Stop();
    player->Advance(0.5f);
    ASSERT_TRUE(player->SamplePose(mesh, pose));
    EXPECT_NEAR(pose[0].position.x, 1.0f, 1e-5f);
    player->SetClip("Missing");
    EXPECT_FALSE(player->SamplePose(mesh, pose));
}

}  // namespace
