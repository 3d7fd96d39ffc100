/*
 * Records a short session to a file and plays it back in a fresh world, checking that both reach
 * the same hashes. Walker turns touches into positions, so the world's state depends on the input
 * of every fixed step. The recorder listens to the input system as its observer and the player
 * feeds it as its supplier, while Frames calls either one after each fixed step. Recording runs at
 * 60 frames a second and playback at 144, so agreement has to come from the fixed steps and not
 * from the frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/replay_session.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_touch_source.h"

using namespace engine;

namespace {

// Walks its object by the first finger, on every fixed step.
struct Walker : Component {
    void FixedUpdate() override {
        // Movement adds up, so one altered touch shifts every later position: one unit more in x
        // moves the object 0.001 further in that step.
        for (const Touch& t : Input::Touches())
            Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(t.position * 0.001f, 0));
    }
};

// The world's frames, with the recorder or player after every fixed step, as the shell has them.
struct Frames final : FrameHandler {
    World& world;
    ReplayRecorder* recorder = nullptr;
    ReplayPlayer* player = nullptr;
    explicit Frames(World& w) : world(w) {}
    void Step(double delta) { world.Loop().Advance(delta, *this); }
    void BeginFrame() override { world.BeginFrame(); }
    void FixedStep() override {
        // The world steps first, so that the recorder and player see the state this step has left.
        // Both must be called at the same point for their hashes to compare.
        world.FixedStep();
        if (recorder) recorder->AfterFixedStep();
        if (player) player->AfterFixedStep();
    }
    void Frame() override { world.Frame(); }
};

class ReplaySession : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the file name, so tests running side by side do not overwrite
        // each other's recording.
        file = std::filesystem::temp_directory_path() /
               ("vg_replay_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                ".replay");
    }
    void TearDown() override { std::filesystem::remove(file); }

    // Five seconds of a finger dragged at 60 frames a second.
    void Record(uint64_t maxBytes) {
        World world;
        InputSystem& input = world.EnsureSystem<InputSystem>();
        auto& script = input.EnsureSource<ScriptedTouchSource>();
        SceneObject::Create("Walker")->AddComponent<Walker>();
        ReplayRecorder recorder(world, maxBytes);
        std::string error;
        // A failed assertion returns from Record alone. The test goes on and then stops at its own
        // check of the file it reads.
        ASSERT_TRUE(recorder.Open(file, {"test", 1, 2, {}, {}, 60}, error)) << error;
        input.SetObserver(&recorder);
        Frames frames(world);
        frames.recorder = &recorder;
        script.Press(0, {10, 10});
        for (int i = 0; i < 300; ++i) {
            script.Move(0, {10 + i, 10 + (i * 7) % 50});
            frames.Step(1.0 / 60);
        }
        // The recorder is destroyed before the world, being declared later, so the input system
        // must let go of it first.
        input.SetObserver(nullptr);
        recorder.Finish();
    }

    // Plays the file at 144 frames a second; whether it ended as recorded.
    bool Play(const Replay& replay) {
        World world;
        InputSystem& input = world.EnsureSystem<InputSystem>();
        SceneObject::Create("Walker")->AddComponent<Walker>();
        ReplayPlayer player(world, replay);
        input.SetSupplier(&player);
        Frames frames(world);
        frames.player = &player;
        // Ends when the replay is used up or a check differs. The cap of 10000 frames, about 69
        // seconds at 144 a second, only stops a player that never finishes. In a paused stretch
        // the recorded frame time replaces 1/144.
        for (int i = 0; i < 10000 && !player.Done() && !player.Differs(); ++i)
            frames.Step(player.PausedFrameDelta().value_or(1.0 / 144));
        input.SetSupplier(nullptr);
        return player.Finish();
    }

    std::filesystem::path file;
};

TEST_F(ReplaySession, AWholeRecordingPlaysToItsHashAndAChangedStepIsCaught) {
    Record(1u << 20);
    ReplayReading read = ReadReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_FALSE(read.replay->cut);
    // One check for each of the five seconds: 300 frames at 60 a second.
    EXPECT_EQ(read.replay->checks.size(), 5u);
    EXPECT_TRUE(Play(*read.replay));

    // Entries that only count quiet steps have no touches of their own to alter, so they are
    // passed over.
    for (ReplayEntry& e : read.replay->entries)
        if (e.idleSteps == 0 && !e.settling.touches.empty()) e.settling.touches[0].position.x += 1;
    EXPECT_FALSE(Play(*read.replay));
}

// Past its size limit a recording closes at the next second, and its replay ends there.
TEST_F(ReplaySession, ARecordingPastItsSizeLimitEndsAtTheNextSecondAndReplaysToIt) {
    // One byte is exceeded at once, so the recording closes at the first check, after 50 fixed
    // steps. The four seconds of frames that follow still reach the recorder but add nothing.
    Record(1);
    const ReplayReading read = ReadReplayFile(file);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_TRUE(read.replay->cut);
    EXPECT_EQ(read.replay->steps, 50u);
    ASSERT_EQ(read.replay->checks.size(), 1u);
    // Closing on a check means the final hash is the hash of that check.
    EXPECT_EQ(read.replay->finalHash, read.replay->checks[0].hash);
    EXPECT_TRUE(Play(*read.replay));
}

}  // namespace
