#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/instantiate.h"
#include "engine/time/time.h"
#include "game/combat/statuses.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/run_events.h"
#include "game/core/tables/difficulty.h"
#include "game/run/enemy_spawn_preset.h"
#include "scene_effects/light_proxy.h"
#include "tests/game_run/run_fixture.h"

namespace game::test {
namespace {

TEST_F(RunTest, ARunStartedAtAnIndexHasTheCountersOfARunThatWalkedThere) {
    EXPECT_EQ(stage->TotalStages(), 3);
    EXPECT_FALSE(stage->LoadIndex(-1));  // a stage index read back from a file
    EXPECT_FALSE(stage->LoadIndex(4));
    EXPECT_EQ(stage->CurrentStage(), 0);

    ASSERT_TRUE(stage->LoadIndex(3));
    EXPECT_EQ(stage->CurrentStage(), 3);
    EXPECT_EQ(stage->StagesCount(), 3);
    EXPECT_EQ(stage->CompletedStages(), 2);
    // A second exit firing during the fade-in must not skip a stage.
    stage->LoadNext();
    EXPECT_FALSE(stage->Load(1, false));
    EXPECT_EQ(stage->CurrentStage(), 3);
    Settle();
    ASSERT_NE(engine::SceneManager::Current().GetSceneByName("S_Forest4"), nullptr);

    // Past the last row: no scene, the run's end.
    Raised<NextStageEvent> next;
    stage->LoadNext();
    ASSERT_EQ(next.Count(), 1u);
    EXPECT_EQ(next.Events()[0].Stage, &stages->Stages[3]);
    EXPECT_EQ(stage->CurrentStage(), 4);
    EXPECT_EQ(stage->CompletedStages(), 3);
    EXPECT_FALSE(stage->Loading());
}

TEST_F(RunTest, TheRevivalPriceGrowsWithTheStagesAdvanced) {
    auto* difficulty = AddAsset<Difficulty>("Priced", "Difficulty");
    difficulty->EssenceReviveBaseCost = 100;
    difficulty->EssenceReviveScale = 50;
    EXPECT_EQ(stage->EssenceReviveCost(), 0);  // no run, no price
    Raised<DifficultyChangedEvent> changed;
    stage->SetDifficulty(difficulty);
    EXPECT_EQ(changed.Count(), 1u);
    ASSERT_TRUE(stage->LoadIndex(2));
    EXPECT_EQ(stage->EssenceReviveCost(), 200);
}

TEST_F(RunTest, AnEnemyGainsTheRunsDifficultyOnceHoweverOftenItStarts) {
    auto* hard = AddAsset<Difficulty>("Hard", "Difficulty");
    hard->MaxHealthBaseScale = 1;
    hard->MaxHealthScale = 0.5f;
    stage->SetDifficulty(hard);
    ASSERT_TRUE(stage->LoadIndex(2));
    Settle();
    Character* grunt =
        Build({{"name", "Grunt"},
               {"components", {{{"type", "Character"}, {"Owner", "Enemy"}, {"_maxHealth", 100}}}}})
            ->GetComponent<Character>();
    world.StepFrames(1);
    ASSERT_EQ(Buff::CountBuffs(typeid(DifficultyBuff), *grunt), 1);
    EXPECT_FLOAT_EQ(grunt->ModedMaxHealth(), 300);  // 1 + 1 + 0.5 x 2 stages

    // A second start (a pooled enemy brought back) refreshes the strength, never doubles it.
    GameEvents::Raise(CharacterSpawnedEvent(grunt));
    EXPECT_EQ(Buff::CountBuffs(typeid(DifficultyBuff), *grunt), 1);
    EXPECT_FLOAT_EQ(grunt->ModedMaxHealth(), 300);
}

TEST_F(RunTest, LoadingCarriesTheMigrationObjectsAndRaisesTheStageEvents) {
    engine::SceneObject* kept = engine::SceneObject::Create("Kept");
    stage->AddMigrationObject(kept);
    Raised<StageLoadingEvent> loading;
    Raised<StageLoadedEvent> loaded;
    Raised<SceneLoadedEvent> scenes;
    bool ended = false;
    ASSERT_TRUE(stage->LoadIndex(1, {}, [&] { ended = true; }));
    EXPECT_EQ(loading.Count(), 0u);  // the fade comes first
    Settle();
    ASSERT_EQ(loaded.Count(), 1u);
    EXPECT_EQ(loaded.Events()[0].Stage, &stages->Stages[1]);
    EXPECT_TRUE(ended);
    ASSERT_EQ(scenes.Count(), 1u);
    EXPECT_EQ(scenes.Events()[0].SceneName, "S_Forest2");
    ASSERT_TRUE(kept->GetScene());
    EXPECT_EQ(kept->GetScene()->Name(), "S_Forest2");
    EXPECT_EQ(engine::SceneManager::Current().GetSceneByName(StageManager::MIGRATION_SCENE),
              nullptr);
    EXPECT_FALSE(stage->LoadScene("S_Nowhere", false));  // refused before anything is unloaded
    EXPECT_NE(engine::SceneManager::Current().GetSceneByName("S_Forest2"), nullptr);
}

// The fixed step a scene of the run arrives in.
struct SceneArrival {
    SceneArrival() { GameEvents::Subscribe<SceneLoadedEvent>(this, &SceneArrival::On); }
    ~SceneArrival() { GameEvents::Unsubscribe<SceneLoadedEvent>(this, &SceneArrival::On); }
    void On(const SceneLoadedEvent&) { step = engine::Time::FixedStepCount(); }
    uint64_t step = 0;
};

TEST_F(RunTest, ALoadTakesAsManyFixedStepsAtAnyFrameRate) {
    constexpr int kRates[] = {30, 60, 144};
    std::vector<uint64_t> took;
    for (int i = 0; i < 3; ++i) {
        SceneArrival arrival;
        const uint64_t from = engine::Time::FixedStepCount();
        ASSERT_TRUE(stage->LoadIndex(i + 1));
        for (int frame = 0; frame < 5000 && !arrival.step; ++frame) world.Step(1.0 / kRates[i]);
        ASSERT_NE(arrival.step, 0u) << kRates[i];
        took.push_back(arrival.step - from);
        Settle();
    }
    EXPECT_EQ(took[0], took[1]);
    EXPECT_EQ(took[0], took[2]);
}

TEST_F(RunTest, AFadeEndsWhilePausedAndTheSceneIsBuiltOnTheFirstFixedStepAfter) {
    // The fade runs on real time and holds the simulation: begun in a paused game it ends.
    Game::Pause();
    bool faded = false;
    stage->Transition(TransitionDirection::In, [&] { faded = true; });
    EXPECT_TRUE(Game::SimulationHeld());
    const uint64_t pausedOn = engine::Time::FixedStepCount();
    world.StepFrames(120);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(Game::SimulationHeld());
    EXPECT_EQ(engine::Time::FixedStepCount(), pausedOn);

    // A load asked for while paused waits for the pause to end, then arrives on the same step
    // after it at any frame rate, however long its fades and the pause took.
    std::vector<uint64_t> took;
    for (int hz : {30, 144}) {
        SceneArrival arrival;
        Game::Pause();
        ASSERT_TRUE(stage->LoadScene(hz == 30 ? "S_Forest2" : "S_Forest3", false));
        for (int frame = 0; frame < hz * 2; ++frame) world.Step(1.0 / hz);
        EXPECT_EQ(arrival.step, 0u) << hz;
        const uint64_t from = engine::Time::FixedStepCount();
        Game::Unpause();
        for (int frame = 0; frame < 5000 && !arrival.step; ++frame) world.Step(1.0 / hz);
        ASSERT_NE(arrival.step, 0u) << hz;
        took.push_back(arrival.step - from);
        Settle();
    }
    EXPECT_EQ(took[0], took[1]);
}

TEST(SpawnRollTest, FractionsBecomeAChanceOfOneMore) {
    engine::Random::Seed(7);
    EnemySpawn half{nullptr, 2.5f, 2.5f};
    int threes = 0;
    for (int i = 0; i < 1000; ++i) {
        const int n = half.Count(1.0f);
        ASSERT_TRUE(n == 2 || n == 3);
        threes += n == 3;
    }
    EXPECT_NEAR(threes, 500, 60);
    EXPECT_EQ(half.Count(2.0f), 5);  // a quantity scale of 1

    EnemySpawnPreset preset;
    preset.EnemySpawns = {{nullptr, 0, 0}, {nullptr, 2, 2}};
    int total = -1;
    const SpawnRoll roll = preset.Roll(0.5f, total);
    ASSERT_EQ(roll.size(), 2u);  // a zero count stays in the map
    EXPECT_EQ(roll[0].second, 0);
    EXPECT_EQ(roll[1].second, 3);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(EnemySpawnPreset{}.SpawnsSurely());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// The light proxy whose model is the given object, wherever it waits.
scene_effects::LightProxy* ProxyOf(const engine::SceneObject* model) {
    engine::Scene* kept = engine::World::Current().KeptScene();
    if (!kept) return nullptr;
    std::vector<scene_effects::LightProxy*> proxies;
    for (auto& root : kept->Roots()) root->GetComponentsInChildren(proxies);
    for (scene_effects::LightProxy* p : proxies)
        if (p->Model() == model) return p;
    return nullptr;
}

TEST_F(RunTest, ACarriedFigureKeepsItsLightProxyAndTheNextStagesTorchesLightIt) {
    const engine::SceneObject* dummy = engine::Content::Current().FindTemplate("Dummy");
    ASSERT_TRUE(dummy);
    engine::SceneObject* figure = engine::Instantiate(*dummy, {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    figure->SetActive(true);
    stage->AddMigrationObject(figure);
    world.StepFrames(3);
    const engine::SceneObject* model = figure->Find("Model");
    ASSERT_TRUE(ProxyOf(model));
    ASSERT_TRUE(stage->LoadIndex(1, {}, {}));
    Settle();
    ASSERT_EQ(figure->GetScene()->Name(), "S_Forest2");
    scene_effects::LightProxy* proxy = ProxyOf(model);
    ASSERT_TRUE(proxy);
    // Beside the exit's left torch, whose warm light it takes.
    figure->SetPosition({-2.8f, 0, 16.2f});
    world.StepFrames(6);
    const engine::Color c = proxy->ProxyColor();
    EXPECT_LT(c.r, 0.97f);
    EXPECT_LT(c.r, c.g);
    EXPECT_LT(c.g, c.b);
}

}  // namespace
}  // namespace game::test
