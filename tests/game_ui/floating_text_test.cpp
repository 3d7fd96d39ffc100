#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/reflect/state_hash.h"
#include "engine/scene/content_validator.h"
#include "engine/scene/scene_manager.h"
#include "game/core/events/combat_events.h"
#include "tests/game_ui/run_ui_fixture.h"

namespace game::test {
namespace {

class FloatingTexts : public RunUiTest {
protected:
    void SetUp() override {
        Install();
        hero = Hero();
        enemy = Build({{"name", "Enemy"},
                       {"components", {{{"type", "Character"}, {"Owner", "Enemy"}}}}})
                    ->GetComponent<Character>();
    }
    void Hit(Character* source, float amount, int crit = 0, bool headshot = false) {
        Character* target = source == hero ? enemy : hero;
        GameEvents::Raise(CharacterDamagedEvent(target, source, amount, DamageType::Base,
                                                engine::Vec3(1, 1, 4), crit, headshot));
    }
    static std::vector<AnimatedText*> Flying(const std::vector<engine::Ref<AnimatedText>>& pool) {
        std::vector<AnimatedText*> out;
        for (const auto& text : pool)
            if (text && text->Owner().ActiveSelf()) out.push_back(text.Get());
        return out;
    }

    Character* hero = nullptr;
    Character* enemy = nullptr;
};

// The player's side shows its hits: the amount at the hit point raised by the offset, in the
// colour of its critical level, the last colour past the end of the list; the enemies' hits and
// hits from nowhere show nothing.
TEST_F(FloatingTexts, ThePlayersHitsShowInTheColourOfTheirCriticalLevel) {
    ASSERT_EQ(Numbers()->DamagePool().size(), 20u);
    Hit(enemy, 30);
    GameEvents::Raise(
        CharacterDamagedEvent(enemy, nullptr, 30, DamageType::Base, engine::Vec3(0), 0, false));
    EXPECT_TRUE(Flying(Numbers()->DamagePool()).empty());

    Hit(hero, 12.5f, 7);
    const std::vector<AnimatedText*> flying = Flying(Numbers()->DamagePool());
    ASSERT_EQ(flying.size(), 1u);
    const engine::WorldText* text = flying[0]->Text();
    EXPECT_EQ(text->GetText(), "12");
    const engine::Color last = Numbers()->CritColors().back();
    EXPECT_EQ(text->GetColor().r, last.r);
    EXPECT_EQ(text->GetColor().g, last.g);
    EXPECT_FLOAT_EQ(flying[0]->Owner().Position().y, 1.5f);
    // It fades in, flies and is back in its pool after its life.
    StepSeconds(0.2);
    EXPECT_GT(flying[0]->Opacity(), 0.5f);
    StepSeconds(1.0);
    EXPECT_TRUE(Flying(Numbers()->DamagePool()).empty());

    Numbers()->SetEnabled(false);
    Hit(hero, 5);
    EXPECT_TRUE(Flying(Numbers()->DamagePool()).empty());
}

// Twenty-one headshots inside a second: the pool holds twenty, the last finds none free and
// shows nothing, and no ordinary text is taken for it.
TEST_F(FloatingTexts, AHitFindsNoNumberWhileItsPoolIsBusy) {
    for (int i = 0; i < 21; ++i) {
        Hit(hero, 10, 0, true);
        world.StepFrames(1);
    }
    EXPECT_EQ(Flying(Numbers()->HeadshotPool()).size(), 20u);
    EXPECT_TRUE(Flying(Numbers()->DamagePool()).empty());
}

// The texts live in the kept scene: a stage load leaves them, and a number after it shows. One
// destroyed all the same leaves its pool.
TEST_F(FloatingTexts, NumbersShowAfterAStageLoadAndADestroyedTextLeavesItsPool) {
    ASSERT_NE(engine::SceneManager::Current().LoadScene("S_RenderTest"), nullptr);
    world.StepFrames(5);
    ASSERT_EQ(Numbers()->DamagePool().size(), 20u);
    for (const auto& text : Numbers()->DamagePool()) ASSERT_TRUE(text);
    Hit(hero, 8);
    EXPECT_EQ(Flying(Numbers()->DamagePool()).size(), 1u);

    world.Destroy(&Numbers()->DamagePool().front()->Owner());
    world.StepFrames(1);
    Hit(hero, 8);
    EXPECT_EQ(Numbers()->DamagePool().size(), 19u);
}

// Numbers are presentation: thrown, flying and faded, or switched off, they leave the state hash
// as it was.
TEST_F(FloatingTexts, NumbersInFlightLeaveTheStateHashAlone) {
    const uint64_t before = engine::StateHash(world);
    for (int i = 0; i < 5; ++i)
        Numbers()->ThrowDamageText(CharacterDamagedEvent(
            enemy, hero, 10.0f * float(i), DamageType::Base, engine::Vec3(0, 1, 3), i, i % 2 == 0));
    ASSERT_FALSE(Flying(Numbers()->DamagePool()).empty());
    for (AnimatedText* text : Flying(Numbers()->DamagePool())) {
        text->FixedUpdate();
        text->Update();
    }
    EXPECT_EQ(engine::StateHash(world), before);
    Numbers()->SetEnabled(false);
    EXPECT_EQ(engine::StateHash(world), before) << "numbers off";
}

// A number needs a colour: the validator refuses a manager without any.
TEST_F(FloatingTexts, TheValidatorRefusesNumbersWithoutColours) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vg_numbers_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "NUM_None.json")
        << R"({"components": [{"type": "FloatingTextManager", "_critColor": []}]})";
    std::ofstream(dir / "templates" / "NUM_One.json")
        << R"({"components": [{"type": "FloatingTextManager", "_critColor": [[1, 1, 1, 1]]}]})";
    const engine::LoadErrors errors = engine::ValidateContent(dir);
    fs::remove_all(dir);
    std::vector<std::string> templates;
    for (const auto& e : errors.All())
        if (e.Describe().starts_with("template ")) templates.push_back(e.Describe());
    ASSERT_EQ(templates.size(), 1u) << errors.Summary();
    EXPECT_EQ(templates[0],
              "template NUM_None: object 'NUM_None (FloatingTextManager)': field '_critColor': the "
              "damage numbers need a colour for each critical level, at least one");
}

}  // namespace
}  // namespace game::test
