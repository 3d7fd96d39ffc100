/*
 * Checks how particle systems play, stop, loop and die as a world is stepped by whole frames. Make
 * builds each system on an inactive object and activates it last, so the settings are in place
 * when play on awake acts. The tests then read back whether the system plays, emits or is alive.
 * Playing and being alive are separate: a stopped system stays alive until its last particle has
 * died.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

using namespace engine;

namespace {

// One frame of the manual clock is 1/60 s; steps stay clear of the exact boundaries.
class ParticleSystemTest : public ::testing::Test {
protected:
    // Configured while inactive, so that play on awake sees the settings.
    ParticleSystem* Make(float duration, bool loop, bool playOnAwake = true,
                         SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create("Effect");
        o->SetActive(false);
        if (parent) o->SetParent(parent);
        auto* p = o->AddComponent<ParticleSystem>();
        p->SetDuration(duration);
        p->SetLoop(loop);
        p->SetStartLifetime(1.0f);
        p->SetPlayOnAwake(playOnAwake);
        o->SetActive(true);
        return p;
    }

    // A new fixture, and so a new world, is built for each test.
    World world;
};

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDurationAndFadesOverTheLifetime) {
    ParticleSystem* p = Make(0.5f, false);
    EXPECT_TRUE(p->IsPlaying()) << "plays on awake";
    // 24 frames are 0.4 s, still inside the 0.5 s duration.
    world.StepFrames(24);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->PlaybackTime(), 0.4f, 1e-4f);
    world.StepFrames(12);  // 0.6 s
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->IsAlive()) << "the last particles live on";
    // 84 frames in all are 1.4 s. A particle emitted just before 0.5 s lives for 1 s, until about
    // 1.5 s.
    world.StepFrames(48);  // 0.9 s after the end
    EXPECT_TRUE(p->IsAlive());
    world.StepFrames(18);  // 1.2 s after the end
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, LoopingWrapsItsTimeAndKeepsPlaying) {
    ParticleSystem* p = Make(1.0f, true);
    // 90 frames are 1.5 s; less one full loop of 1 s, 0.5 s remain.
    world.StepFrames(90);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->PlaybackTime(), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsTheParticles) {
    struct Case {
        ParticleStopBehavior behavior;
        bool aliveAfterStop;
    };
    for (Case c : {Case{ParticleStopBehavior::StopEmitting, true},
                   Case{ParticleStopBehavior::StopEmittingAndClear, false}}) {
        ParticleSystem* p = Make(5.0f, true);
        world.StepFrames(6);
        p->Stop(true, c.behavior);
        EXPECT_FALSE(p->IsPlaying());
        EXPECT_FALSE(p->IsEmitting());
        EXPECT_EQ(p->IsAlive(), c.aliveAfterStop);
        // 66 frames are 1.1 s, longer than the 1 s lifetime, so particles kept by the stop are
        // gone too.
        world.StepFrames(66);
        EXPECT_FALSE(p->IsAlive());

        p->Play();
        EXPECT_TRUE(p->IsPlaying());
        EXPECT_EQ(p->PlaybackTime(), 0.0f) << "a stopped system restarts";
        world.DestroyImmediate(&p->Owner());
    }
}

TEST_F(ParticleSystemTest, PlayWhilePlayingDoesNotRestart) {
    ParticleSystem* p = Make(5.0f, true);
    // Half a second of progress, so that a restart would show as a time of zero.
    world.StepFrames(30);
    p->Play();
    EXPECT_NEAR(p->PlaybackTime(), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, ClearRemovesOnlyWhatIsAliveNow) {
    ParticleSystem* p = Make(5.0f, true);
    p->Clear();
    p->Stop();
    EXPECT_FALSE(p->IsAlive()) << "nothing was emitted after the clear";

    p->Play();
    p->Clear();
    world.StepFrames(1);  // emits again
    p->Stop();
    EXPECT_TRUE(p->IsAlive());
}

TEST_F(ParticleSystemTest, WithoutEmissionTheParticlesDieWhileItPlays) {
    ParticleSystem* p = Make(5.0f, true);
    p->SetEmissionEnabled(false);
    world.StepFrames(66);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_FALSE(p->IsEmitting());
    // A playing system counts as alive even without particles, so it has to stop before IsAlive
    // can tell that none are left.
    p->Stop();
    EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, OperationsReachTheSystemsBelowUnlessToldNot) {
    // Neither system plays on awake, so the child can only have been started through its parent.
    ParticleSystem* parent = Make(5.0f, true, false);
    ParticleSystem* child = Make(5.0f, true, false, &parent->Owner());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    parent->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive()) << "its child still plays";
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleSystemTest, DeactivationClearsAndActivationPlaysOnAwakeAgain) {
    ParticleSystem* p = Make(5.0f, true);
    // Moves the time to 0.5 s, so that the zero after reactivation proves a new start.
    world.StepFrames(30);
    p->Owner().SetActive(false);
    EXPECT_FALSE(p->IsAlive());
    p->Play();
    EXPECT_FALSE(p->IsPlaying()) << "an inactive system does not play";
    p->Owner().SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_EQ(p->PlaybackTime(), 0.0f);
}

}  // namespace
