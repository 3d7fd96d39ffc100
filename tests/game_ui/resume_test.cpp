#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/instantiate.h"
#include "game/combat/buff.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/stages_table.h"
#include "game/core/tables/talents_table.h"
#include "game/persistence/session_file.h"
#include "game/persistence/session_manager.h"
#include "game/player/player_manager.h"
#include "game/progression/character_talent.h"
#include "game/progression/glyph.h"
#include "game/run/stage_manager.h"
#include "tests/game_ui/game_ui_fixture.h"

namespace game {
namespace {

constexpr const char* kTermsAccepted = R"({"TermsAndConditions": true})";

// The shipped game started on a data directory that holds an interrupted run.
class Resume : public test::GameUiTest {
protected:
    void BootWith(const std::string& session, const std::string& profile = kTermsAccepted) {
        storage.Write("Player.save", profile);
        storage.Write("Session.save", session);
        Boot();
    }
    bool Offered() const {
        return Dialogue()->Active() && Dialogue()->Args() &&
               Dialogue()->Args()->Title == Game::RESUME_TITLE;
    }
    // Continue, by a tap, then the stage and the player.
    Character* Continue() {
        EXPECT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
        StepUntil([&] { return Hero() && !Loading(); }, 900);
        return Hero();
    }
    static Character* Hero() { return Game::Player()->Character(); }
    static bool Loading() { return Game::Stage()->Loading() || Game::Stage()->LoadPending(); }
    std::optional<PlayerSession> Saved() const {
        const std::optional<std::string> text = storage.Read("Session.save");
        if (!text) return std::nullopt;
        return SessionFile::Read(*text, "Session.save").Session;
    }
    // The checkpoint as the next start would find it, continued at once.
    Character* RestoreFrom(const std::string& session) {
        storage.Write("Session.save", session);
        Game::Session()->Load();
        Game::Session()->Restore();
        StepUntil([&] { return Hero() && !Loading(); }, 900);
        return Hero();
    }
    void ToMenu() {
        StepUntil([&] { return Menu()->Active() && !Game::SimulationHeld(); }, 600);
    }
};

TEST_F(Resume, AnInterruptedRunIsOfferedAndContinueGoesOnAtItsStage) {
    BootWith(R"({"StageIndex":2,"Gold":150,"SessionGold":80,"SessionEssence":4,)"
             R"("SessionDamage":912.5,"SessionTime":61.25,"EssenceRevivals":1,"Health":90})");
    ASSERT_TRUE(Offered());
    EXPECT_EQ(TextAt(test::kDialogue + "Title"), "Welcome back");
    EXPECT_EQ(TextAt(test::kDialogue + "Description"),
              "Your last run was interrupted. Continue where you left off?");
    EXPECT_EQ(TextAt(test::kDialogue + "Buttons/Button0/Label"), "Continue");
    EXPECT_EQ(TextAt(test::kDialogue + "Buttons/Button1/Label"), "Cancel");
    EXPECT_FALSE(Menu()->Active());
    // Counted before the player decides.
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->Restored, 1);
    // It must be answered.
    Dialogue()->Close();
    EXPECT_TRUE(Offered());

    Character* hero = Continue();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(log.Contains("[SessionManager] The run is restored at stage 2"));
    EXPECT_EQ(Game::Stage()->CurrentStage(), 2);
    EXPECT_NE(world.FindScene("S_Forest3"), nullptr);
    EXPECT_EQ(Game::Stage()->StagesCount(), 2);
    PlayerManager* player = Game::Player();
    EXPECT_EQ(player->Gold(), 150);
    EXPECT_EQ(player->SessionGold(), 80);
    EXPECT_EQ(player->SessionEssence(), 4);
    EXPECT_EQ(player->SessionDamage(), 912.5f);
    EXPECT_EQ(player->SessionTime(), 61.25f);
    EXPECT_EQ(player->EssenceRevivals(), 1);
    EXPECT_EQ(hero->Health(), 90.0f);
    EXPECT_FALSE(Dialogue()->Active());
    // Restored into this stage: nothing new to write until the next one.
    EXPECT_EQ(Saved()->Restored, 1);
    EXPECT_EQ(log.Errors(), 0);
}

// The stored numbers as they come back, with the character's limits and a living hero.
TEST_F(Resume, StoredValuesComeBackWithinTheCharactersLimits) {
    struct Case {
        const char* session;
        float health, shield, armor;  // a negative expectation stands for the maximum
        int gold, revivals;
    };
    const Case cases[] = {
        {R"({"Health":0.4,"Shield":-3,"Armor":-1,"Gold":-5,"EssenceRevivals":-2})", 1, 0, 0, 0, 0},
        {R"({"Health":5000,"Shield":5000,"Armor":5000,"Gold":7,"EssenceRevivals":3})", -1, -1, -1,
         7, 3},
        {R"({"Health":57.25,"Shield":12.5,"Armor":0,"Gold":0,"EssenceRevivals":0})", 57.25f, 12.5f,
         0, 0, 0},
    };
    BootToMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.session);
        std::string session = c.session;
        session.insert(1, R"("StageIndex":1,)");
        Character* hero = RestoreFrom(session);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->Health(), c.health < 0 ? hero->ModedMaxHealth() : c.health);
        EXPECT_EQ(hero->Shield(), c.shield < 0 ? hero->ModedMaxShield() : c.shield);
        EXPECT_EQ(hero->Armor(), c.armor < 0 ? std::max(0.0f, hero->ModedMaxArmor()) : c.armor);
        EXPECT_EQ(Game::Player()->Gold(), c.gold);
        EXPECT_EQ(Game::Player()->EssenceRevivals(), c.revivals);
        EXPECT_FALSE(hero->Dead());
    }
}

// The weapons as stored, in order, with their mods and counts (which the first equip would fill
// and an owner's limits clamp), the selection with them; one the game no longer has is left out.
TEST_F(Resume, WeaponsComeBackInOrderWithModsAmmunitionAndMagazine) {
    BootWith(R"({"StageIndex":1,"ActiveWeaponIndex":1,"WeaponData":[)"
             R"({"Key":"@WEAPON_RIFLE","Mods":["@MOD_MAX_MAGAZINE","@MOD_MAX_AMMO"],)"
             R"("Magazine":36,"Ammo":17},)"
             R"({"Key":"@WEAPON_GONE","Mods":[],"Magazine":1,"Ammo":1},)"
             R"({"Key":"@WEAPON_RAILGUN","Mods":[],"Magazine":2,"Ammo":5}]})");
    Character* hero = Continue();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->Weapons().size(), 2u);
    const Weapon* rifle = hero->Weapons()[0].Get();
    const Weapon* railgun = hero->Weapons()[1].Get();
    ASSERT_TRUE(rifle && railgun);
    EXPECT_EQ(rifle->Name, "@WEAPON_RIFLE");
    ASSERT_EQ(rifle->WeaponMods().size(), 2u);
    EXPECT_EQ(rifle->WeaponMods()[0].Name, "@MOD_MAX_MAGAZINE");
    EXPECT_EQ(rifle->WeaponMods()[1].Name, "@MOD_MAX_AMMO");
    EXPECT_EQ(rifle->Ammo(), 17);
    EXPECT_EQ(rifle->Magazine(), 36);  // above the 30 of a rifle without the mod
    // The rifle the hero starts with, not the weapons table's one of the same name.
    EXPECT_EQ(rifle->ModedMaxAmmo(), 750);
    EXPECT_EQ(railgun->Name, "@WEAPON_RAILGUN");
    EXPECT_EQ(railgun->Ammo(), 5);
    EXPECT_EQ(railgun->Magazine(), 2);
    EXPECT_EQ(hero->ActiveWeaponIndex(), 1);
    EXPECT_TRUE(railgun->Active());
    EXPECT_FALSE(rifle->Active());
    EXPECT_TRUE(log.Contains("There is no weapon @WEAPON_GONE: it is left out"));
    // The template's own weapons are gone, none of them thrown into the stage.
    StepSeconds(0.1);
    std::vector<Weapon*> all;
    world.ForEachLive([&](engine::Component& c) {
        if (auto* w = dynamic_cast<Weapon*>(&c)) all.push_back(w);
    });
    EXPECT_EQ(all.size(), 2u);
}

// What the fresh character comes with (a glyph of its template with a lasting buff, a talent of
// the profile) the checkpoint saved too: each comes back once.
TEST_F(Resume, TheTemplatesGlyphAndTheProfilesTalentComeBackOnce) {
    engine::Content& content = engine::Content::Current();
    engine::SceneObject* heroTemplate = content.FindTemplate("Hero");
    engine::SceneObject* glyphTemplate = content.FindTemplate("GLY_Bulwark");
    ASSERT_TRUE(heroTemplate && glyphTemplate);
    engine::CloneDormant(*glyphTemplate)->SetParent(heroTemplate);
    auto* talent = static_cast<CharacterTalent*>(
        content.Add("TAL_Test", "CharacterTalent", std::make_unique<CharacterTalent>()));
    talent->Name.Key = "@TALENT_TEST";
    talent->TalentTiers.resize(3);
    // The profile's table, not the hero's own of run talents.
    auto* table = content.Find<TalentsTable>("TalentsTable");
    ASSERT_NE(table, nullptr);
    table->Talents.emplace_back(talent);

    BootWith(R"({"StageIndex":1,"TalentData":[{"Key":"@TALENT_TEST","Tier":2},)"
             R"({"Key":"@TALENT_RUNBLAST","Tier":2}],)"
             R"("GlyphData":[{"Key":"@GLYPH_BULWARK"},{"Key":"@GLYPH_FOCUS"}]})",
             R"({"TermsAndConditions":true,"TalentData":[{"Key":"@TALENT_TEST","Tier":2}]})");
    ASSERT_TRUE(Offered());
    Character* hero = Continue();
    ASSERT_NE(hero, nullptr);
    const auto& talents = hero->Talents();
    EXPECT_EQ(std::count_if(talents.begin(), talents.end(),
                            [&](const TalentWrapper& w) { return w.Talent.Get() == talent; }),
              1);
    // A talent of the run, drawn from the hero's own table, comes back at its tier.
    const auto run = std::find_if(talents.begin(), talents.end(), [](const TalentWrapper& w) {
        return w.Talent && w.Talent->Name.Key == "@TALENT_RUNBLAST";
    });
    ASSERT_NE(run, talents.end());
    EXPECT_EQ(run->Tier, 1);
    std::vector<std::string> glyphs;
    for (const auto& glyph : hero->Glyphs()) glyphs.push_back(glyph->Name);
    EXPECT_EQ(glyphs, (std::vector<std::string>{"@GLYPH_BULWARK", "@GLYPH_FOCUS"}));
    // The lasting buff of the template's copy went with it: one is left, the restored copy's.
    EXPECT_EQ(std::count_if(hero->Buffs().begin(), hero->Buffs().end(),
                            [](const auto& buff) { return !buff->Removed(); }),
              1);
    StepSeconds(0.1);
    int bulwarks = 0;
    world.ForEachLive([&](engine::Component& c) {
        if (auto* g = dynamic_cast<Glyph*>(&c); g && g->Name == "@GLYPH_BULWARK") ++bulwarks;
    });
    EXPECT_EQ(bulwarks, 1) << "the template's glyph is destroyed, not thrown into the stage";
}

TEST_F(Resume, CancelGoesToTheMenuAndKeepsTheFile) {
    BootWith(R"({"StageIndex":2})");
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button1"));
    ToMenu();
    EXPECT_TRUE(Menu()->Active());
    EXPECT_EQ(Hero(), nullptr);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->StageIndex, 2);

    // A new run writes nothing for its first stage: the old file stays until the next one.
    ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
    StepUntil([&] { return Hero() && !Loading(); }, 900);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Game::Stage()->CurrentStage(), 0);
    EXPECT_EQ(Saved()->StageIndex, 2);
    Game::Stage()->LoadNext();
    StepUntil([&] { return Game::Stage()->CurrentStage() == 1 && !Loading(); }, 900);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Saved()->StageIndex, 1);
    EXPECT_EQ(Saved()->Restored, 0);
    EXPECT_EQ(Saved()->WeaponData.size(), Hero()->Weapons().size());
    EXPECT_EQ(Saved()->Health, Hero()->Health());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(Resume, ARunFoundAgainAfterARestoreIsDroppedWithoutAsking) {
    BootWith(R"({"StageIndex":2,"Restored":1})");
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(storage.Exists("Session.save"));
    ToMenu();
    EXPECT_TRUE(Menu()->Active());
}

TEST_F(Resume, TheFirstAcceptanceOfTheTermsOffersNoRun) {
    BootWith(R"({"StageIndex":2})", "");
    ASSERT_TRUE(Dialogue()->Active());
    EXPECT_FALSE(Offered());
    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
    ToMenu();
    EXPECT_TRUE(Menu()->Active());
    EXPECT_FALSE(Offered());
}

// The shipped run's number of stages.
int StageCount() {
    const auto* stages =
        dynamic_cast<const StagesTable*>(engine::Content::Current().FindByClass("StagesTable"));
    return stages ? static_cast<int>(stages->Stages.size()) : 0;
}

// A checkpoint whose stage is not in the game once led onto an empty screen: it is dropped, and
// the menu follows.
TEST_F(Resume, AStageThatIsNotInTheGameDropsTheRunAndGoesToTheMenu) {
    const std::string pastTheLast = std::to_string(StageCount());
    BootWith(R"({"StageIndex":)" + pastTheLast + "}");
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
    for (const std::string& stage : {pastTheLast, std::string("-1"), std::string("2147483647")}) {
        SCOPED_TRACE(stage);
        if (stage != pastTheLast) {
            storage.Write("Session.save", std::string(R"({"StageIndex":)") + stage + "}");
            Game::Session()->Load();
            Game::Session()->Restore();
        }
        StepSeconds(0.1);
        ToMenu();
        EXPECT_TRUE(Menu()->Active());
        EXPECT_EQ(Hero(), nullptr);
        EXPECT_FALSE(storage.Exists("Session.save"));
        EXPECT_TRUE(log.Contains("its stage " + stage + " cannot be loaded"));
    }
}

TEST_F(Resume, ACharacterThatMakesNoPlayerDropsTheRunAndGoesToTheMenu) {
    auto* characters = dynamic_cast<PlayableCharacterTable*>(
        engine::Content::Current().FindByClass("PlayableCharacterTable"));
    ASSERT_TRUE(characters && !characters->PlayableCharacters.empty());
    characters->PlayableCharacters[0].Character = nullptr;
    BootWith(R"({"StageIndex":1})");
    ASSERT_TRUE(Offered());
    ASSERT_TRUE(Tap(test::kDialogue + "Buttons/Button0"));
    StepSeconds(1);
    ToMenu();
    EXPECT_TRUE(Menu()->Active());
    EXPECT_EQ(Hero(), nullptr);
    EXPECT_FALSE(storage.Exists("Session.save"));
    EXPECT_TRUE(log.Contains("its character 0 makes no player"));
}

// Either end of the run removes its checkpoint.
TEST_F(Resume, WinningOrLosingDeletesTheFile) {
    BootToMenu();
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        ASSERT_NE(RestoreFrom(R"({"StageIndex":)" + std::to_string(StageCount() - 1) + "}"),
                  nullptr);
        ASSERT_TRUE(storage.Exists("Session.save"));
        if (victory)
            Game::Stage()->LoadNext();  // past the last stage
        else
            Game::Player()->Defeat();
        EXPECT_FALSE(storage.Exists("Session.save"));
    }
}

// A checkpoint that cannot be written (a full disk) is said, and the one before it stays.
TEST_F(Resume, AFailedCheckpointIsLoggedAndLeavesTheOldFile) {
    BootToMenu();
    ASSERT_TRUE(Tap(test::kMenu + "PlayButton"));
    StepUntil([&] { return Hero() && !Loading(); }, 900);
    ASSERT_NE(Hero(), nullptr);
    const std::string old = R"({"StageIndex":3})";
    storage.Write("Session.save", old);
    storage.SetSync([](int) { return -1; });
    Game::Stage()->LoadNext();
    StepUntil([&] { return Game::Stage()->CurrentStage() == 1 && !Loading(); }, 900);
    EXPECT_TRUE(
        log.Contains("Session.save could not be written: the checkpoint of stage 1 is lost"));
    EXPECT_EQ(storage.Read("Session.save"), old);
}

}  // namespace
}  // namespace game
