/*
 * Plays a whole scene from the content folder, in which four hunters have to kill a hero who does
 * nothing. A second test hashes the world after a fixed stretch of the same scene, to show that
 * the same random seed gives the same hunt and another seed a different one.
 */
#include <set>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/reflect/state_hash.h"
#include "engine/scene/scene_manager.h"
#include "game/combat/ai.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VG_SOURCE_DIR) / "content";

TEST_F(CombatTest, TheDummiesOfTheHuntingYardHuntDownTheStandingHero) {
    const engine::LoadErrors errors = engine::Content::Current().Load(kContent);
    ASSERT_TRUE(errors.Empty()) << errors.Summary();
    engine::Scene* scene = engine::SceneManager::Current().LoadScene("S_Hunt");
    ASSERT_NE(scene, nullptr);
    Character* hero = nullptr;
    std::vector<AI*> hunters;
    for (auto& root : scene->Roots()) {
        if (root->Name() == "Hero") hero = root->GetComponent<Character>();
        if (AI* ai = root->GetComponent<AI>()) hunters.push_back(ai);
    }
    ASSERT_TRUE(hero);
    ASSERT_EQ(hunters.size(), 4u);
    const engine::Vec3 stand = hero->Owner().Position();

    // 60 * 60 frames are a minute at 60 a second; the loop ends early with the hero's death.
    for (int i = 0; i < 60 * 60 && !hero->Dead(); ++i) world.StepFrames(1);
    ASSERT_TRUE(hero->Dead()) << "a minute is enough for four hunters";
    // A set of names, so several hits by one hunter count once.
    std::set<std::string> shooters;
    for (const CharacterDamagedEvent& e : log.damaged)
        if (e.Target == hero && e.Source) shooters.insert(e.Source->Owner().Name());
    EXPECT_GE(shooters.size(), 3u) << "the group hunts together";
    EXPECT_LT(glm::distance(hero->Owner().Position(), stand), 0.5f) << "the hero stood still";

    world.StepFrames(2);
    for (AI* ai : hunters) {
        EXPECT_EQ(ai->Enemy(), nullptr) << ai->Owner().Name();
        EXPECT_FALSE(ai->Combat());
    }
}

// The hash of the yard after a few seconds of the hunt, in a world of its own.
uint64_t HuntHash(uint64_t seed) {
    engine::World world;
    // Seeded before the content and the scene load, so that draws made while loading would repeat
    // as well.
    engine::Random::Seed(seed);
    // EXPECT and not ASSERT, as ASSERT returns without a value and this function has to give one.
    EXPECT_TRUE(engine::Content::Current().Load(kContent).Empty());
    EXPECT_NE(engine::SceneManager::Current().LoadScene("S_Hunt"), nullptr);
    world.StepFrames(60 * 12);
    return engine::StateHash(world);
}

TEST(HuntReplay, TheSameSeedReplaysTheSameHunt) {
    // This test has no fixture, so it registers the types itself before content is loaded.
    engine::RegisterEngineTypes();
    RegisterGameTypes();
    const uint64_t first = HuntHash(11);
    EXPECT_EQ(HuntHash(11), first);
    EXPECT_NE(HuntHash(12), first) << "the draws of the AIs are part of it";
}

}  // namespace
}  // namespace game::test
