#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/scene/content_validator.h"
#include "engine/ui/pointer_input.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/loot/chest.h"
#include "game/loot/chest_cursed.h"
#include "game/presentation/chest_cursed_window.h"
#include "game/presentation/ui_manager.h"
#include "tests/game_loot/loot_fixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::Vec3;

class Chests : public LootTest {
protected:
    Chests() {
        glyphs->Glyphs = {GlyphTemplate("G_One", false), GlyphTemplate("G_Two", false),
                          GlyphTemplate("G_Three", false), GlyphTemplate("G_Major", true)};
    }

    // A copy of a shipped chest in front of the hero, facing it, with the chest's fields given.
    Chest* Place(const std::string& chestTemplate, Json fields = Json::object(),
                 Json more = Json::array()) {
        fields["type"] = "Chest";
        Json components = Json::array({fields});
        for (Json& c : more) components.push_back(c);
        engine::SceneObject* o = Build({{"template", chestTemplate},
                                        {"name", "Chest"},
                                        {"position", {0, 0, 2.5}},
                                        {"rotation", {0, 180, 0}},
                                        {"components", components}});
        return o->GetComponent<Chest>();
    }
    // The interact key, as a player presses it.
    void Interact() {
        script.Trigger(engine::InputAction::Interact);
        StepSeconds(0.1);
    }
    std::vector<Glyph*> LyingGlyphs() const {
        std::vector<Glyph*> all;
        for (const auto& root : stage->Roots()) root->GetComponentsInChildren(all);
        std::vector<Glyph*> lying;
        for (Glyph* g : all)
            if (!g->Character() && g->Takeable()) lying.push_back(g);
        return lying;
    }
};

// Opened, a glyph chest offers three glyphs that rise to their sockets; taking one makes the other
// two shrink back into it and vanish, and its glow ends.
TEST_F(Chests, TakingOneOfThreeOfferedGlyphsMakesTheOtherTwoVanish) {
    Install();
    Character* hero = Hero();
    Chest* chest = Place("CHEST_Glyph");
    StepSeconds(0.3);
    ASSERT_EQ(player->InteractionItem(), chest);
    Raised<PlayerItemEquippedEvent> taken;
    Interact();
    EXPECT_TRUE(chest->Opened());
    EXPECT_EQ(taken.Count(), 1u);
    StepSeconds(1.5);
    const std::vector<engine::Ref<Item>> offered = chest->Offered();
    ASSERT_EQ(offered.size(), 3u);
    std::vector<std::string> names;
    for (const auto& item : offered) names.push_back(item->Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "G_Major"), 0) << "minor glyphs only";
    const auto* glow = chest->Owner().Find("GlowVFX")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(glow->IsPlaying());

    // The nearest offer comes within reach; the interact key takes it.
    StepSeconds(0.2);
    Item* reached = player->InteractionItem();
    ASSERT_NE(reached, nullptr);
    ASSERT_NE(std::find(offered.begin(), offered.end(), engine::Ref<Item>(reached)), offered.end());
    Interact();
    ASSERT_EQ(hero->Glyphs().size(), 1u);
    EXPECT_EQ(hero->Glyphs()[0].Get(), reached);
    EXPECT_TRUE(chest->Offered().empty());
    EXPECT_TRUE(LyingGlyphs().empty()) << "the others are out of reach at once";
    StepSeconds(1);
    int left = 0;
    for (const auto& item : offered) left += item ? 1 : 0;
    EXPECT_EQ(left, 1) << "only the one taken is left";
    EXPECT_FALSE(glow->IsPlaying());
}

// A locked chest refuses before anything plays: no opening, no sound or effect, nothing offered.
// Unlocked, a chest asked for more than its pool has offers what the pool has.
TEST_F(Chests, ALockedChestRefusesBeforeAnythingPlaysAndAnOpenOneOffersWhatThePoolHas) {
    Install();
    Hero();
    Chest* chest = Place("CHEST_Glyph", {{"_requiredUnlock", true}, {"_selectAmount", 3}});
    StepSeconds(0.3);
    const auto* open = chest->Owner().Find("OpenVFX")->GetComponent<engine::ParticleSystem>();
    const auto* locked = chest->Owner().Find("LockedVFX")->GetComponent<engine::ParticleSystem>();
    EXPECT_TRUE(locked->IsPlaying());
    Raised<PlayerItemEquippedEvent> taken;
    Interact();
    StepSeconds(1.5);
    EXPECT_FALSE(chest->Opened());
    EXPECT_FALSE(open->IsPlaying());
    EXPECT_EQ(taken.Count(), 0u);
    EXPECT_TRUE(LyingGlyphs().empty());
    EXPECT_EQ(player->InteractionItem(), chest) << "still there to be opened";

    chest->SetLocked(false);
    EXPECT_FALSE(locked->IsPlaying());
    loot->SetGlobalGlyphDrop(
        std::vector<engine::Ref<Glyph>>(glyphs->Glyphs.begin() + 1, glyphs->Glyphs.begin() + 3),
        false);
    loot->UpdateDropTables();
    Interact();
    EXPECT_TRUE(chest->Opened());
    StepSeconds(1.5);
    EXPECT_EQ(chest->Offered().size(), 1u) << "one minor glyph may drop";
}

// The cursed chest draws its curses and gifts when made (its whole pool when asked for more); once
// open, its window lays every penalty on the hero before the reward pressed, and closing it takes
// nothing. Either way the chest forgets who opened it.
TEST_F(Chests, ACursedRewardComesAfterEveryPenaltyAndClosingTakesNothing) {
    Install();
    Character* hero = Hero();
    Chest* chest = Place("CHEST_Cursed", Json::object(),
                         {{{"type", "ChestCursed"}, {"_executeSkillsCount", 10}}});
    const auto* curse = chest->GetComponent<ChestCursed>();
    ASSERT_EQ(curse->Penalties().size(), 4u) << "the whole pool";
    ASSERT_EQ(curse->Rewards().size(), 3u);
    StepSeconds(0.3);
    Interact();
    StepSeconds(1);
    auto* window = Game::UI()->Find<ChestCursedWindow>();
    ASSERT_TRUE(window->Active());
    EXPECT_TRUE(Game::Paused());
    EXPECT_EQ(window->PenaltyEntries().size(), 4u);
    ASSERT_EQ(window->RewardEntries().size(), 3u);
    EXPECT_EQ(chest->Character(), hero);

    Raised<SkillActivatedEvent> used;
    ASSERT_TRUE(engine::UIPointer::Tap(*window->RewardEntries()[1]));
    std::vector<const Skill*> expected;
    for (const auto& penalty : curse->Penalties()) expected.push_back(penalty.Get());
    expected.push_back(curse->Rewards()[1].Get());
    std::vector<const Skill*> order;
    for (const auto& e : used.Events()) {
        order.push_back(e.Skill);
        EXPECT_EQ(e.Character, hero);
    }
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(window->Active());
    EXPECT_EQ(chest->Character(), nullptr);

    engine::SceneObject* second =
        Build({{"template", "CHEST_Cursed"}, {"name", "Second"}, {"position", {0, 0, -2.5}}});
    chest->Owner().SetActive(false);
    StepSeconds(0.3);
    Interact();
    StepSeconds(1);
    ASSERT_TRUE(window->Active());
    ASSERT_TRUE(engine::UIPointer::Tap(window->CloseButton()->Owner()));
    EXPECT_EQ(used.Count(), expected.size()) << "nothing more used";
    EXPECT_FALSE(window->Active());
    EXPECT_EQ(second->GetComponent<Chest>()->Character(), nullptr);
}

// Every offer needs a socket to rest on: the validator refuses a chest with fewer sockets than
// offers, and one made anyway offers no more than its sockets.
TEST_F(Chests, AChestOffersNoMoreThanItHasSocketsAndTheValidatorRefusesIt) {
    const fs::path dir = fs::temp_directory_path() / ("vg_chest_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "templates" / "CHEST_Short.json")
        << R"({"components": [{"type": "Chest", "Name": "@C", "Description": "@D",
               "_type": "SelectGlyph", "_selectAmount": 3, "_selectSockets": [[0, 0, 1]]}]})";
    std::ofstream(dir / "templates" / "CHEST_Plain.json")
        << R"({"components": [{"type": "Chest", "Name": "@C", "Description": "@D",
               "_type": "Dummy", "_selectAmount": 3}]})";
    const engine::LoadErrors errors = engine::ValidateContent(dir);
    fs::remove_all(dir);
    // Of the templates only the short chest is a problem (the rest are the tables a run needs,
    // which this content does not ship).
    std::vector<std::string> templates;
    for (const auto& e : errors.All())
        if (e.Describe().starts_with("template ")) templates.push_back(e.Describe());
    ASSERT_EQ(templates.size(), 1u) << errors.Summary();
    EXPECT_EQ(templates[0],
              "template CHEST_Short: object 'CHEST_Short (Chest)': field '_selectSockets': a chest "
              "needs a select socket for each of the 3 items it offers");

    Install();
    Hero();
    Chest* chest = Place("CHEST_Glyph", {{"_selectSockets", {{0, 0, 2}}}});
    StepSeconds(0.3);
    Interact();
    StepSeconds(1.5);
    EXPECT_EQ(chest->Offered().size(), 1u);
    EXPECT_EQ(LyingGlyphs().size(), 1u);
}

}  // namespace
}  // namespace game::test
