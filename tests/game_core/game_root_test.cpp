/*
 * Checks the game root against a stepped world: manager start-up order, lookup by class, the
 * second tick, pausing and focus events. Probe managers write to one shared trace and a recorder
 * subscribes to root events, so a test builds a root with `CreateRoot`, drives it through static
 * `Game` calls or world steps, then compares what was collected. The probe classes must be
 * registered before a root is built, because its JSON names managers by type string.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reflect/type_registry.h"
#include "engine/time/time.h"
#include "game/core/events/core_events.h"
#include "game/core/game_events.h"
#include "game/persistence/profile_manager.h"
#include "game/presentation/audio_manager.h"
#include "tests/game_core/game_root_fixture.h"

namespace game {
namespace {

// Shared by every probe, so the order between managers shows; the `GameRoot` constructor empties
// it for each test.
std::vector<std::string> g_trace;

struct ProbeManager : Manager {
    void Install() override {
        g_trace.push_back(std::string(TypeName()) + ".Install");
        GameEvents::Subscribe<GameInstalledEvent>(this, &ProbeManager::OnInstalled);
    }
    // The suffix tells whether `Game::Installed()` was already true when the event arrived:
    // ".Early" in the trace means the event came before the flag.
    void OnInstalled(const GameInstalledEvent&) {
        g_trace.push_back(std::string(TypeName()) + (Game::Installed() ? ".Installed" : ".Early"));
    }
    template <class V>
    void Visit(V&) {}
};
struct FirstProbe : ProbeManager {};
struct SecondProbe : ProbeManager {};
struct DerivedProbe : FirstProbe {};

// Records what the root raises, frame by frame.
struct Recorder : engine::Object {
    Recorder() {
        GameEvents::Subscribe<SecondTickEvent>(this, &Recorder::OnTick);
        GameEvents::Subscribe<GamePauseEvent>(this, &Recorder::OnPause);
    }
    void OnTick(const SecondTickEvent&) { tickFrames.push_back(frame); }
    void OnPause(const GamePauseEvent& e) { pauses.push_back(e.Paused); }
    // Advanced only by `QuarterFrames`; tests that step the world directly leave it at 0, so there
    // only the number of entries in `tickFrames` means anything.
    int frame = 0;
    std::vector<int> tickFrames;
    std::vector<bool> pauses;
};

class GameRoot : public test::GameRootTest {
protected:
    GameRoot() {
        g_trace.clear();
        auto& types = engine::TypeRegistry::Get();
        types.Register<FirstProbe>("FirstProbe");
        types.Register<SecondProbe>("SecondProbe");
        types.Register<DerivedProbe>("DerivedProbe");
    }

    // Frames of a quarter second: exact in float, so the accumulator meets 1.0 exactly.
    void QuarterFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a tick raised in the first step is recorded as frame 1.
            ++recorder.frame;
            world.Step(0.25);
        }
    }

    Recorder recorder;
};

TEST_F(GameRoot, InstallsInListOrderThenRaisesInstalled) {
    Game* game = CreateRoot({"SecondProbe", "FirstProbe"});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(g_trace, (std::vector<std::string>{"SecondProbe.Install", "FirstProbe.Install",
                                                 "SecondProbe.Installed", "FirstProbe.Installed"}));
    EXPECT_TRUE(Game::Installed());
    EXPECT_EQ(game->Owner().GetScene(), world.KeptScene());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
}

TEST_F(GameRoot, DuplicateManagerClassStopsStartUpBeforeAnyInstall) {
    try {
        // The repeat comes last, after two valid entries, so the empty trace below shows that the
        // whole list is checked before the first `Install`.
        CreateRoot({"FirstProbe", "SecondProbe", "FirstProbe"});
        FAIL() << "start-up went on";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Multiple Managers of same type not allowed!");
    }
    EXPECT_TRUE(g_trace.empty());
    EXPECT_FALSE(Game::Installed());
    EXPECT_EQ(Game::Get<FirstProbe>(), nullptr);
}

TEST_F(GameRoot, GetFindsOnlyTheExactClass) {
    CreateRoot({"DerivedProbe", "ProfileManager"});
    EXPECT_NE(Game::Get<DerivedProbe>(), nullptr);
    EXPECT_EQ(Game::Get<FirstProbe>(), nullptr);  // a base class is no key
    EXPECT_EQ(Game::Audio(), nullptr);
    EXPECT_EQ(Game::Get<AudioManager>(), nullptr);
    EXPECT_NE(Game::Profile(), nullptr);
}

TEST_F(GameRoot, TicksOncePerGameSecondAtAnyFrameRate) {
    CreateRoot({});
    for (int hz : {30, 60, 144}) {
        recorder.tickFrames.clear();
        // 600 * hz steps of 1 / hz make 600 game seconds at each rate. The root lives on through
        // all three rates, hence 3 * 600 = 1800 in the log line below.
        for (int frame = 0; frame < 600 * hz; ++frame) world.Step(1.0 / hz);
        EXPECT_EQ(recorder.tickFrames.size(), 600u) << hz << " Hz";
    }
    EXPECT_TRUE(log.Contains("Second tick 1800"));
}

TEST_F(GameRoot, PauseDoesNotNestAndRaisesOnlyOnChange) {
    CreateRoot({});
    Game::Pause();
    EXPECT_TRUE(Game::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // A second pause raises no event and adds no depth: the single `Unpause` after it resumes the
    // game, and the last one changes nothing, leaving just true, false.
    Game::Pause();
    Game::Unpause();
    EXPECT_FALSE(Game::Paused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    Game::Unpause();
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameRoot, WhilePausedNoTickButPlayTimeGrows) {
    CreateRoot({"ProfileManager"});
    ProfileManager* profile = Game::Profile();
    ASSERT_NE(profile, nullptr);
    Game::Pause();
    const double before = profile->TotalGameTime();
    // 12 * 0.25 = 3 seconds of play time, enough for three ticks if the pause did not hold them
    // back.
    QuarterFrames(12);
    EXPECT_TRUE(recorder.tickFrames.empty());
    EXPECT_DOUBLE_EQ(profile->TotalGameTime() - before, 3.0);
    Game::Unpause();
    for (int frame = 0; frame < 60; ++frame) world.Step(1.0 / 60);
    EXPECT_EQ(recorder.tickFrames.size(), 1u);
}

TEST_F(GameRoot, FocusChangesAreRaised) {
    CreateRoot({});
    struct FocusRecorder : engine::Object {
        void OnFocus(const ApplicationFocusEvent& e) { seen.push_back(e.Focused); }
        std::vector<bool> seen;
    } focus;
    GameEvents::Subscribe<ApplicationFocusEvent>(&focus, &FocusRecorder::OnFocus);
    world.StepFrames(1);
    world.NotifyFocus(false);
    world.NotifyFocus(true);
    EXPECT_EQ(focus.seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
