/*
 * Loads the game's content from disk, opens its S_Arena scene and lets two figures fight there,
 * judging the outcome by the fixture's event log and by state hashes. The fixture base brings the
 * world, the log and the random seed, and its constructor runs before the scene is loaded. One
 * test reads the order of events around hits and death; the other repeats the fight in a second
 * world and compares hashes after equally many frames.
 */
#include "engine/assets/content.h"
#include "engine/reflect/state_hash.h"
#include "engine/scene/scene_manager.h"
#include "tests/game_combat/combat_fixture.h"

namespace game::test {
namespace {

const std::filesystem::path kContent = std::filesystem::path(VG_SOURCE_DIR) / "content";

class ArenaScenario : public CombatTest {
protected:
    ArenaScenario() {
        const engine::LoadErrors errors = engine::Content::Current().Load(kContent);
        EXPECT_TRUE(errors.Empty()) << errors.Summary();
        scene = engine::SceneManager::Current().LoadScene("S_Arena");
    }
    // Looks among the scene's root objects, not their children, and returns null when no root has
    // the name.
    Character* Find(const std::string& name) const {
        for (auto& root : scene->Roots())
            if (root->Name() == name) return root->GetComponent<Character>();
        return nullptr;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(ArenaScenario, TwoFiguresTradeHitsUntilOneFallsAndTheCorpseTakesNothing) {
    ASSERT_NE(scene, nullptr);
    Character* hero = Find("Hero");
    Character* dummy = Find("Dummy");
    ASSERT_TRUE(hero && dummy);
    EXPECT_EQ(hero->Weapons().size(), 2u);  // the rifle and the launcher
    EXPECT_NE(hero->GetAnimator(), nullptr);

    // Ends at the first death, or after 1200 frames: twenty seconds at 60 frames a second.
    for (int i = 0; i < 60 * 20 && !dummy->Dead() && !hero->Dead(); ++i) world.StepFrames(1);
    ASSERT_TRUE(dummy->Dead()) << "the hero outguns the dummy";
    EXPECT_FALSE(hero->Dead());
    EXPECT_GT(log.Count("Damaged Hero<-Dummy"), 0) << "both sides hit";

    // Every hit: damaged, then hit; the lethal one has killed and died, once each, before them.
    std::vector<std::string> kinds;
    // A Damaged line is cut at its last space, so "Damaged Dummy<-Hero 12.0" becomes "Damaged
    // Dummy<-Hero" and can be matched with its Hit line.
    for (const auto& line : log.lines)
        if (line.rfind("Damaged", 0) == 0 || line.rfind("Hit", 0) == 0 ||
            line.rfind("Killed", 0) == 0 || line.rfind("Died", 0) == 0)
            kinds.push_back(line.substr(
                0, line.rfind("Damaged", 0) == 0 ? line.rfind(' ') : std::string::npos));
    ASSERT_GE(kinds.size(), 4u);
    const std::vector<std::string> lethal(kinds.end() - 4, kinds.end());
    EXPECT_EQ(lethal, (std::vector<std::string>{"Killed Dummy<-Hero", "Died Dummy",
                                                "Damaged Dummy<-Hero", "Hit Dummy<-Hero"}));
    // The lethal four are left out; substr(7) drops the word "Damaged" and keeps the names.
    for (size_t i = 0; i + 4 < kinds.size(); i += 2) {
        EXPECT_EQ(kinds[i].rfind("Damaged", 0), 0u) << i;
        EXPECT_EQ(kinds[i + 1], "Hit" + kinds[i].substr(7)) << i;
    }
    EXPECT_EQ(log.Count("Killed"), 1);
    EXPECT_EQ(log.Count("Died"), 1);

    Seconds(1);  // shots already in flight land
    log.Clear();
    dummy->DealDamage(hero, 50, DamageType::Fire);
    Seconds(1);
    EXPECT_TRUE(log.lines.empty()) << "the corpse is neither hit nor shot at";
    EXPECT_FALSE(hero->Combat() && hero->Target() != engine::Vec3(0));
}

TEST_F(ArenaScenario, TheSameSeedReplaysTheSameFight) {
    Seconds(3);
    const uint64_t first = engine::StateHash(world);
    Seconds(0.5);
    EXPECT_NE(engine::StateHash(world), first) << "pools and timers are part of the state";

    uint64_t replay = 0;
    {
        // The order repeats the fixture's: world, seed 7, content, scene. The 180 frames equal
        // Seconds(3) above.
        engine::World again;
        engine::Random::Seed(7);
        engine::Content::Current().Load(kContent);
        ASSERT_NE(engine::SceneManager::Current().LoadScene("S_Arena"), nullptr);
        again.StepFrames(180);
        replay = engine::StateHash(again);
    }
    EXPECT_EQ(replay, first);
}

}  // namespace
}  // namespace game::test
