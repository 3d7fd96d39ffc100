/*
 * Follows objectives from being tracked to leaving the manager's list. The tests hand them to the
 * manager, then drive them by raising death events, moving or destroying a character, or stepping
 * the world. Completion and removal are separate moments: a completed objective can stay listed
 * until frames are stepped or a stage load is announced.
 */
#include <gtest/gtest.h>

#include "game/core/events/combat_events.h"
#include "game/core/events/run_events.h"
#include "game/run/chest_objective_unlock.h"
#include "tests/game_run/run_fixture.h"

namespace game::test {
namespace {

class ObjectiveTest : public RunTest {
protected:
    Character* Figure(CharacterOwner owner) {
        engine::SceneObject* o = Build(
            {{"name", "Figure"},
             {"components",
              engine::Json::array({{{"type", "Character"}, {"Owner", static_cast<int>(owner)}}})}});
        return o->GetComponent<Character>();
    }
};

TEST_F(ObjectiveTest, KillsCountAnyEnemyButThePlayerAndFinishedOnesGoOnTheNextStep) {
    Raised<ObjectiveProgressEvent> progress;
    Raised<ObjectiveCompletedEvent> completed;
    Raised<ObjectiveDisposedEvent> disposed;
    Objective* kills = objectives->Track(std::make_unique<KillEnemiesObjective>(2));
    Character* hero = Figure(CharacterOwner::Player);
    Character* a = Figure(CharacterOwner::Enemy);
    Character* b = Figure(CharacterOwner::Enemy);
    // The hero's death comes first, so a count that ignored the owner would already show here.
    GameEvents::Raise(CharacterDiedEvent(hero));
    EXPECT_EQ(kills->CurrentAmount, 0);
    GameEvents::Raise(CharacterDiedEvent(a));
    GameEvents::Raise(CharacterDiedEvent(b));
    GameEvents::Raise(CharacterDiedEvent(a));  // past the count: ignored
    // Three enemy deaths against a target of 2 give two progress events; the second also completes
    // and disposes the objective, before any frame runs.
    EXPECT_EQ(progress.Count(), 2u);
    EXPECT_EQ(completed.Count(), 1u);
    EXPECT_EQ(disposed.Count(), 1u);
    EXPECT_EQ(objectives->TrackObjectives().size(), 1u);  // still shown until the next step
    world.StepFrames(2);
    EXPECT_TRUE(objectives->TrackObjectives().empty());
}

TEST_F(ObjectiveTest, ZeroKillsAndALostCharacterStayUntilTheStageGoes) {
    Objective* none = objectives->Track(std::make_unique<KillEnemiesObjective>(0));
    EXPECT_TRUE(none->Completed());
    Character* hero = Figure(CharacterOwner::Player);
    objectives->Track(std::make_unique<ReachObjective>(hero, engine::Vec3(50, 0, 0), 2.0f));
    // The reach objective outlives the character it watches, so the frames stepped next run with
    // its hero gone.
    engine::World::Current().Destroy(&hero->Owner());
    world.StepFrames(5);
    EXPECT_EQ(objectives->TrackObjectives().size(), 2u);
    GameEvents::Raise(StageLoadingEvent(nullptr));
    EXPECT_TRUE(objectives->TrackObjectives().empty());
}

TEST_F(ObjectiveTest, ReachingThePlaceCompletesAndUnlocksAChest) {
    engine::SceneObject* chest =
        Build({{"name", "Chest"},
               {"components",
                engine::Json::array({{{"type", "Chest"}, {"_requiredUnlock", true}},
                                     {{"type", "ChestObjectiveUnlock"}, {"_chest", "/Chest"}}})}});
    Character* hero = Figure(CharacterOwner::Player);
    // The place is at z = 3 with a reach of 2. The hero starts out of range; moved to z = 2 it is
    // 1 away, which completes the objective and unlocks the chest.
    auto* reach = static_cast<ReachObjective*>(
        objectives->Track(std::make_unique<ReachObjective>(hero, engine::Vec3(0, 0, 3), 2.0f)));
    world.StepFrames(2);
    EXPECT_FALSE(reach->Completed());
    EXPECT_TRUE(chest->GetComponent<Chest>()->Locked());
    hero->Owner().SetPosition(engine::Vec3(0, 0, 2));
    world.StepFrames(2);
    EXPECT_FALSE(chest->GetComponent<Chest>()->Locked());
}

}  // namespace
}  // namespace game::test
