/*
 * Runs the combat track's switching with real characters at known distances, so that the enemy
 * search itself decides. Spawn builds each figure from JSON in a scene of its own and starts that
 * scene. The test boots the game, hands the audio manager its hero, announces a stage, and then
 * moves the wolf across the hundred-metre line, stepping frames after each move so that the next
 * check can see it.
 */
#include <gtest/gtest.h>

#include "game/combat/character.h"
#include "game/core/events/run_events.h"
#include "game/core/tables/stages_table.h"
#include "tests/game_audio/game_audio_fixture.h"
#include "tests/game_combat/combat_fixture.h"

namespace game {
namespace {

// The combat track with real figures: the enemy query of the combat code, asked about the
// player's character every two seconds.
class CombatMusic : public test::GameAudioTest {
protected:
    Character* Spawn(const std::string& name, CharacterOwner owner, engine::Vec3 position) {
        engine::Scene* scene = world.CreateScene("S_" + name, false);
        engine::LoadErrors errors;
        engine::ObjectReader reader("test", &engine::Content::Current(), errors);
        const engine::Json json =
            test::CombatTest::Figure(name, {{"Owner", static_cast<int>(owner)}}, position);
        engine::SceneObject* root = reader.Create(json, scene);
        reader.ReadFields();
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        world.StartScene(scene);
        return root->GetComponent<Character>();
    }
};

TEST_F(CombatMusic, AnEnemyWithinAHundredMetresOfThePlayerBringsTheCombatTrack) {
    Boot();
    Character* hero = Spawn("Hero", CharacterOwner::Player, engine::Vec3(0));
    Character* wolf = Spawn("Wolf", CharacterOwner::Enemy, engine::Vec3(0, 0, 150));
    AudioPlayerQuery query = DefaultAudioPlayerQuery();
    // Only the lookup of the player is replaced. The default query's enemy search stays in place,
    // which is what measures the distances below.
    query.PlayerCharacter = [&] { return hero; };
    audio->SetPlayerQuery(query);
    GameEvents::Raise(StageLoadedEvent(&Game::Core()->Get<StagesTable>()->Stages[1]));

    // At 60 frames a second this is 2.5 s, longer than the two seconds between checks, so at least
    // one check has seen the wolf at 150 m.
    world.StepFrames(150);
    EXPECT_FALSE(audio->InCombat());  // 150 m away
    wolf->Owner().SetPosition(engine::Vec3(0, 0, 90));
    world.StepFrames(130);
    EXPECT_TRUE(audio->InCombat());
    EXPECT_EQ(ActiveCount("CombatMusic"), 1);
    wolf->Owner().SetPosition(engine::Vec3(120, 0, 0));
    world.StepFrames(130);
    EXPECT_FALSE(audio->InCombat());
    EXPECT_EQ(ActiveCount("ForestMusic"), 1);  // back
    // InCombat turns false before the combat track has faded, so its instance needs these further
    // frames to become inactive.
    world.StepFrames(40);
    EXPECT_EQ(ActiveCount("CombatMusic"), 0);
}

}  // namespace
}  // namespace game
