/*
 * Raises game events against the booted game and checks both the names of the sounds that start or
 * stop and the level the loopback device mixes. The fixture puts its own window and player queries
 * into the audio manager, so a test steers it by changing plain fields. Frames must be stepped for
 * fades, combat checks and captures to move on, while the recorded event names build up until they
 * are cleared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/object_reader.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/progression_events.h"
#include "game/core/events/run_events.h"
#include "game/core/tables/stages_table.h"
#include "game/presentation/dialogue_window.h"
#include "game/progression/quest_progress.h"
#include "tests/game_audio/game_audio_fixture.h"

namespace game {
namespace {

// Stand-ins for the window classes: the audio manager only tells windows apart through its query,
// while the quests read the window's object name.
struct WindowToken {
    Window* window = nullptr;  // made once the game has booted
    const Window* get() const { return window; }
};

// Boots quietly, then replaces the manager's queries. They capture the fixture and read its fields
// at the time of each call, so changing playerLoaded or enemiesNear in the middle of a test takes
// effect at the next check.
class ShippedSounds : public test::GameAudioTest {
protected:
    void SetUp() override {
        test::GameAudioTest::SetUp();
        Boot();
        // All three tokens are the same class with the same object name, so only their addresses
        // tell them apart in the query below.
        for (WindowToken* token : {&menu, &endOfRun, &settings})
            token->window = engine::SceneObject::Create("Window")->AddComponent<DialogueWindow>();
        player = engine::SceneObject::Create("Player")->AddComponent<Character>();
        enemy = engine::SceneObject::Create("Enemy")->AddComponent<Character>();
        // Any window that is not one of the two tokens named here counts as Other, which covers
        // the settings token too.
        audio->SetWindowKindQuery([this](const Window& w) {
            if (&w == menu.get()) return AudioWindowKind::MainMenu;
            if (&w == endOfRun.get()) return AudioWindowKind::Silent;
            return AudioWindowKind::Other;
        });
        audio->SetPlayerQuery({[this] { return playerLoaded ? player : nullptr; },
                               [this](Character&, float radius) {
                                   // The radius is kept so that a test can check which range the
                                   // manager asked for. The answer itself ignores distance and
                                   // comes from enemiesNear alone.
                                   lastRadius = radius;
                                   return enemiesNear;
                               }});
    }

    // Lets every sound end, so that the next capture hears only what comes next.
    void Quiet() {
        // This is 1.5 s of frames. The events are cleared afterwards, so stops that happen during
        // the wait are dropped as well.
        world.StepFrames(90);
        events.Clear();
    }

    WindowToken menu, endOfRun, settings;
    Character* player = nullptr;
    Character* enemy = nullptr;
    bool playerLoaded = true;
    bool enemiesNear = false;
    float lastRadius = 0;
};

TEST_F(ShippedSounds, TheMainMenuPlaysItsMusicAndItIsReallyMixed) {
    EXPECT_LT(engine::test::Rms(Capture(0.5)), 1e-6);  // booted, nothing plays yet

    // The token hands out a const pointer while the event takes a mutable one, hence the cast.
    GameEvents::Raise(WindowOpenedEvent(const_cast<Window*>(menu.get())));
    ASSERT_TRUE(audio->AudioPresetActive());
    EXPECT_EQ(audio->CurrenAudioPreset()->Name(), "MainMenu");
    EXPECT_EQ(events.started, std::vector<std::string>{"MainMenuMusic"});
    const std::vector<float> music = Capture(3.0);
    EXPECT_GT(engine::MixStats::ToDecibels(engine::test::Rms(music)), -40.0f);

    // Opening the menu again leaves the music where it is.
    Audio* playing = ActiveInstance("MainMenuMusic");
    // No frame is stepped between the two readings of the time, so a restart of the track would
    // show as a smaller value.
    const double at = playing->AudioSource()->Time();
    GameEvents::Raise(WindowOpenedEvent(const_cast<Window*>(menu.get())));
    EXPECT_EQ(events.started.size(), 1u);
    EXPECT_GE(playing->AudioSource()->Time(), at);

    // Its loop goes round past the end of its clip on the one instance, without a gap.
    const std::vector<float> round = Capture(8.0);
    EXPECT_EQ(events.started.size(), 1u);
    EXPECT_EQ(audio->Instances("MainMenuMusic").size(), 1u);
    // The quietest tenth of a second is measured rather than the whole capture, because a short
    // gap would hardly change an average over eight seconds.
    EXPECT_GT(engine::MixStats::ToDecibels(QuietestRms(round)), -50.0f);
}

TEST_F(ShippedSounds, AScriptedSequenceOfEventsIsHeardSoundBySound) {
    // The progress objects are given the addresses of these quests, which therefore have to stay
    // alive until the steps have run.
    Quest hidden, shown;
    hidden.Hidden = true;
    QuestProgress hiddenDone(&hidden, 1), shownDone(&shown, 1);
    engine::LoadErrors errors;
    engine::ObjectReader reader("test", &engine::Content::Current(), errors);
    const engine::Json effectJson = {
        {"name", "Blast"},
        {"position", {3, 0, 4}},
        {"components", {{{"type", "GameEffect"}, {"_audio", "Explosion"}}}}};
    // The position (3, 0, 4) is checked at the end against the sound's own object, to show that
    // the sound plays where the effect is.
    engine::SceneObject* blast = reader.Create(effectJson, world.ActiveScene());
    reader.ReadFields();
    auto* effect = blast->GetComponent<GameEffect>();

    struct Step {
        const char* what;
        std::function<void()> raise;
        const char* sound;  // empty: silence
    };
    // The steps run in this order on one running game. The effect has to stay last, because the
    // checks after the loop expect its sound to be still playing and no other stop to have been
    // recorded since the last Quiet.
    const Step steps[] = {
        {"a window opens",
         [&] { GameEvents::Raise(WindowOpenedEvent(const_cast<Window*>(settings.get()))); },
         "WindowOpened"},
        {"it closes",
         [&] { GameEvents::Raise(WindowClosedEvent(const_cast<Window*>(settings.get()))); },
         "WindowOpened"},
        {"the end of run opens",
         [&] { GameEvents::Raise(WindowOpenedEvent(const_cast<Window*>(endOfRun.get()))); }, ""},
        {"gold is paid",
         [&] { GameEvents::Raise(CurrencyChangedEvent(nullptr, CurrencyType::Gold, -25)); },
         "ClaimGold"},
        {"essence is paid",
         [&] { GameEvents::Raise(CurrencyChangedEvent(nullptr, CurrencyType::Essence, -3)); },
         "ClaimGold"},
        {"gold is gained",
         [&] { GameEvents::Raise(CurrencyChangedEvent(nullptr, CurrencyType::Gold, 10)); }, ""},
        {"an item is equipped",
         [&] { GameEvents::Raise(PlayerItemEquippedEvent(nullptr, nullptr)); }, "EquipItem"},
        {"weapons are swapped", [&] { GameEvents::Raise(WeaponsSwappedEvent(nullptr)); },
         "SwapWeapons"},
        {"the player hits", [&] { GameEvents::Raise(CharacterHitEvent(enemy, player)); },
         "HitMark"},
        {"an enemy hits", [&] { GameEvents::Raise(CharacterHitEvent(player, enemy)); }, ""},
        {"the player fires", [&] { GameEvents::Raise(WeaponFiredEvent(player, nullptr)); },
         "PlayerShot"},
        {"an enemy fires", [&] { GameEvents::Raise(WeaponFiredEvent(enemy, nullptr)); }, "Shot"},
        {"a quest is completed", [&] { GameEvents::Raise(QuestCompletedEvent(&shownDone)); },
         "QuestCompleted"},
        {"a hidden quest is completed",
         [&] { GameEvents::Raise(QuestCompletedEvent(&hiddenDone)); }, ""},
        {"an effect plays", [&] { GameEvents::Raise(GameEffectPlayedEvent(effect, 0.8f)); },
         "Explosion"},
    };
    for (const Step& step : steps) {
        Quiet();
        step.raise();
        // A tenth of a second is 6 frames: 0.1 * 60 + 0.5 gives 6.5, cut to 6. That is enough to
        // tell a sound from silence.
        const double level = engine::test::Rms(Capture(0.1));
        // Names and level are both checked, so a sound that is reported but not mixed fails, and
        // so does one that is mixed but not reported.
        if (*step.sound) {
            EXPECT_EQ(events.started, std::vector<std::string>{step.sound}) << step.what;
            EXPECT_GT(engine::MixStats::ToDecibels(level), -50.0f) << step.what;
        } else {
            EXPECT_TRUE(events.started.empty()) << step.what;
            EXPECT_LT(level, 1e-6) << step.what;
        }
    }
    Audio* explosion = audio->Instances("Explosion").front();
    EXPECT_EQ(explosion->Owner().Position(), engine::Vec3(3, 0, 4));
    EXPECT_FLOAT_EQ(explosion->VolumeFactor(), 0.8f);
    // The effect's sound does not end by itself: stopping the effect stops it.
    GameEvents::Raise(GameEffectStoppedEvent(effect));
    // No frame is stepped after the event, so the sound has to stop within the Raise call itself,
    // without a fade.
    EXPECT_FALSE(explosion->Active());
    EXPECT_EQ(events.stopped, std::vector<std::string>{"Explosion"});
}

// Walks the music through a whole round: stage preset, combat, back to the stage, no player, and
// the main menu. Each part relies on the state the one before it left behind.
TEST_F(ShippedSounds, AStagePlaysItsPresetAndEnemiesNearTheMusicSwitchToCombat) {
    StagesTable* stages = Game::Core()->Get<StagesTable>();
    GameEvents::Raise(StageLoadedEvent(&stages->Stages[1]));
    EXPECT_EQ(audio->CurrenAudioPreset()->Name(), "Forest2");
    EXPECT_EQ(events.started, (std::vector<std::string>{"ForestAmbience", "ForestMusic"}));
    EXPECT_EQ(ActiveCount("CombatMusic"), 0);

    enemiesNear = true;
    world.StepFrames(2);  // the first check comes at once
    ASSERT_TRUE(audio->InCombat());
    EXPECT_EQ(lastRadius, AudioManager::ENEMIES_DETECTION_RANGE);
    EXPECT_EQ(ActiveCount("CombatMusic"), 1);
    // Taken up to two frames after the check that found the enemies, about 0.03 s, which the
    // tolerance of 0.1 s below absorbs.
    const double entered = engine::Time::RealtimeSinceStartup();

    // The next check comes two seconds later; meanwhile the music has been released.
    enemiesNear = false;
    // The limit of 300 frames, or 5 s, keeps the test from hanging if combat never ends. The time
    // check below then fails instead.
    for (int frame = 0; frame < 300 && audio->InCombat(); ++frame) world.StepFrames(1);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - entered,
                AudioManager::ENEMIES_DETECTION_RATE, 0.1);
    // This stop dates from the switch into combat. The combat track is not in the list yet,
    // because its stop is reported only once its release is over.
    EXPECT_EQ(events.stopped, std::vector<std::string>{"ForestMusic"});
    EXPECT_EQ(ActiveCount("ForestMusic"), 1);     // back again
    EXPECT_EQ(ActiveCount("ForestAmbience"), 1);  // it played on throughout
    world.StepFrames(60);                         // the combat track's release
    EXPECT_EQ(ActiveCount("CombatMusic"), 0);

    // Without a player character nothing is checked.
    playerLoaded = false;
    enemiesNear = true;
    // Five seconds cover more than two check intervals, so the nearby enemies would have been
    // noticed if checks were still being made.
    world.StepFrames(300);
    EXPECT_FALSE(audio->InCombat());

    // Leaving for the menu stops the stage's ambience and music.
    GameEvents::Raise(WindowOpenedEvent(const_cast<Window*>(menu.get())));
    // The stage's loops fade out rather than cut off, so they get 2.5 s before they are counted.
    world.StepFrames(150);
    EXPECT_EQ(ActiveCount("ForestAmbience"), 0);
    EXPECT_EQ(ActiveCount("ForestMusic"), 0);
    EXPECT_EQ(ActiveCount("MainMenuMusic"), 1);
}

// From stage to stage of the forest its ambience and music play on: one instance of each, never
// cut off, even when the next stage comes while a loop goes round.
TEST_F(ShippedSounds, TheForestsMusicPlaysOnFromStageToStageOneOfEach) {
    // The ambience is turned down so that it cannot cover a gap in the music. It still starts and
    // keeps its instance, which is why the checks below expect it by name.
    audio->SetAmbience(0);
    StagesTable* stages = Game::Core()->Get<StagesTable>();
    for (size_t stage = 0; stage < 3; ++stage) {
        GameEvents::Raise(StageLoadedEvent(&stages->Stages[stage]));
        const std::vector<float> heard = Capture(7.0);
        EXPECT_GT(engine::MixStats::ToDecibels(QuietestRms(heard)), -60.0f) << stage;
        EXPECT_EQ(audio->Instances("ForestMusic").size(), 1u) << stage;
        EXPECT_EQ(audio->Instances("ForestAmbience").size(), 1u) << stage;
    }
    // The list was not cleared between stages, so two names after three stages mean that the
    // second and third stage started nothing new.
    EXPECT_EQ(events.started, (std::vector<std::string>{"ForestAmbience", "ForestMusic"}));
    EXPECT_TRUE(events.stopped.empty());
}

}  // namespace
}  // namespace game
