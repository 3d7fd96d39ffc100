/*
 * Drives the player's side of a run from outside: money, talents, glyphs, death and revival,
 * walking, picking up items, buttons and camera shake. A test usually loads a character through
 * the fixture, then calls the manager, raises a global event or scripts input, steps the world's
 * clock where time matters, and checks the state along with the events recorded on the way.
 * Essence and learned talents live in the profile and outlast a run, while gold and the session
 * totals start afresh with each load. Tests that tune the config for a run do so before loading
 * the character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/persistence/profile_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/input_manager.h"
#include "game/player/player_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/settings_window.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/character_talent.h"
#include "game/progression/glyph.h"
#include "game/progression/player_talent.h"
#include "game/run/stage_manager.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

using engine::Json;
using engine::Vec3;

class PlayerManagerTest : public PlayerTest {
protected:
    PlayerManagerTest() {
        // The size is set before the game is created because the gesture tests give positions in
        // pixels: of 1280 across, x = 100 and x = 200 lie in the left half and x = 1000 in the
        // right.
        engine::Screen::SetSize(1280, 720);
        CreateGame({"ProfileManager", "CoreManager", "UIManager", "InputManager", "StageManager",
                    "PlayerManager"});
        player = Game::Player();
        profile = Game::Profile();
        // The root's first frame: with the terms accepted it goes for the menu at once.
        profile->SetTermsAndConditions(true);
        world.StepFrames(1);
    }

    // One tier with one modifier, so learning the talent once gives its whole effect. The key
    // names both the asset and the talent.
    PlayerTalent* AddPlayerTalent(const std::string& key, PlayerStat stat, float scale) {
        auto* talent = AddAsset<PlayerTalent>(key, "PlayerTalent");
        talent->Name.Key = key;
        talent->TalentTiers.resize(1);
        talent->TalentTiers[0].PlayerMods = {PlayerMod{{PlayerStatMod{stat, scale}}}};
        talents->Talents.emplace_back(talent);
        return talent;
    }
    // The tiers stay empty, since these tests look only at tier numbers and prices. Tiers count
    // from 0, so three of them end at tier 2.
    CharacterTalent* AddCharacterTalent(const std::string& key, int tiers) {
        auto* talent = AddAsset<CharacterTalent>(key, "CharacterTalent");
        talent->Name.Key = key;
        talent->TalentTiers.resize(static_cast<size_t>(tiers));
        talents->Talents.emplace_back(talent);
        return talent;
    }
    Glyph* NewGlyph(bool major) {
        return Build({{"name", "Glyph"},
                      {"components", Json::array({{{"type", "Glyph"}, {"_major", major}}})}})
            ->GetComponent<Glyph>();
    }
    DialogueWindow* Dialogue() const { return Game::UI()->Find<DialogueWindow>(); }
    // Presses a button of the open dialogue the way its view does.
    bool PressDialogue(size_t index) {
        // Returns what the button's action returns: true when it went through, false when it was
        // refused. In the revival dialogue index 0 pays and index 1 surrenders; an index past the
        // last button throws.
        return Dialogue()->Args()->Buttons.at(index).Button.Action();
    }

    PlayerManager* player;
    ProfileManager* profile;
};

TEST_F(PlayerManagerTest, GoldGainsDoubleByChanceAndClaimsNeverGoBelowZero) {
    Raised<CurrencyChangedEvent> changes;
    struct Case {
        int add;
        int gold;
    };
    // The cases share one purse, so the expected gold is a running total: 0, still 0 after the
    // refused -5, then 10.
    for (Case c : {Case{0, 0}, Case{-5, 0}, Case{10, 10}}) {
        player->AddGold(c.add);
        EXPECT_EQ(player->Gold(), c.gold) << c.add;
    }
    ASSERT_EQ(changes.Count(), 1u);  // only the real gain
    EXPECT_EQ(player->SessionGold(), 10);

    // A chance of 1 makes the doubling certain and the test repeatable: 10 becomes 20 on top of
    // the 10 already held, and both the event and the session total carry the doubled amount.
    player->LearnTalent(AddPlayerTalent("@LUCKY", PlayerStat::DoubleGoldChance, 1));
    player->AddGold(10);
    EXPECT_EQ(player->Gold(), 30);
    EXPECT_EQ(player->SessionGold(), 30);
    EXPECT_EQ(changes.Events().back().Amount, 20);

    EXPECT_FALSE(player->ClaimGold(-5));  // a negative price would pay the player
    // One more than the 30 held, the smallest price that must fail.
    EXPECT_FALSE(player->ClaimGold(31));
    EXPECT_TRUE(log.Contains("@NOT_ENOUGH_GOLD"));
    EXPECT_EQ(player->Gold(), 30);
    // Still the two gains of 10 and 20: a refused claim raises no event and takes nothing.
    EXPECT_EQ(changes.Count(), 2u);
    EXPECT_TRUE(player->ClaimGold(30));
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(changes.Events().back().Amount, -30);
    EXPECT_EQ(player->SessionGold(), 30);  // gains only
}

TEST_F(PlayerManagerTest, EssenceIsTheProfilesAndOnlyGainsCountForTheRun) {
    Raised<CurrencyChangedEvent> changes;
    player->AddEssence(0);
    player->AddEssence(30);
    EXPECT_EQ(player->Essence(), 30);
    EXPECT_EQ(profile->Essence(), 30);
    EXPECT_TRUE(player->ClaimEssence(10));
    EXPECT_EQ(profile->Essence(), 20);
    EXPECT_EQ(player->SessionEssence(), 30);
    EXPECT_FALSE(player->ClaimEssence(-10));
    EXPECT_FALSE(player->ClaimEssence(21));
    EXPECT_TRUE(log.Contains("@NOT_ENOUGH_ESSENCE"));
    EXPECT_EQ(player->Essence(), 20);
    // One event for the gain of 30 and one for the claim of 10. Adding zero and the two refused
    // claims raise none.
    EXPECT_EQ(changes.Count(), 2u);
    EXPECT_TRUE(player->HasEssence(20));
    EXPECT_FALSE(player->HasEssence(21));
}

TEST_F(PlayerManagerTest, TalentsArePricedByLevelAndRefusedBeforeAnyPayment) {
    // The price is the base plus the scale for each level held: 10 at level 0, 15 at level 1, 20
    // at level 2.
    config->TalentLearnBaseCost = 10;
    config->TalentLearnScaleCost = 5;
    CharacterTalent* tough = AddCharacterTalent("@TOUGH", 3);
    CharacterTalent* gated = AddCharacterTalent("@GATED", 1);
    gated->RequiredLevel = 2;
    CharacterTalent* follows = AddCharacterTalent("@FOLLOWS", 1);
    follows->RequiredTalents = {tough};
    CharacterTalent* kept = AddCharacterTalent("@KEPT", 1);
    kept->Persistent = true;
    player->AddEssence(1000);
    Raised<TalentLearnedEvent> learned;

    EXPECT_EQ(player->Level(), 0);
    EXPECT_EQ(player->TalentLearnCost(), 10);
    // Both refusals come with 1000 essence in hand, so only the requirements can cause them, and
    // the unchanged balance shows that they are checked before payment.
    EXPECT_FALSE(player->BuyTalent(gated));    // level 0 of 2
    EXPECT_FALSE(player->BuyTalent(follows));  // needs the tough talent
    EXPECT_EQ(player->Essence(), 1000);

    EXPECT_TRUE(player->BuyTalent(tough));
    // Costs 15, the price at level 1, yet leaves the level at 1, so the next purchase costs 15
    // again.
    EXPECT_TRUE(player->BuyTalent(kept));  // persistent: no level
    EXPECT_EQ(player->Level(), 1);
    EXPECT_EQ(player->Essence(), 1000 - 10 - 15);
    // This purchase brings the level to 2, which is just what the gated talent needs on the next
    // line. Swapping the two would make the gated one fail.
    EXPECT_TRUE(player->BuyTalent(follows));
    EXPECT_TRUE(player->BuyTalent(gated));
    EXPECT_TRUE(player->BuyTalent(tough));
    EXPECT_TRUE(player->BuyTalent(tough));
    // Bought three times in all, the talent went from tier 0 to tier 2, the last of its three.
    EXPECT_EQ(player->Talents().front().Tier, 2);
    const int before = player->Essence();
    EXPECT_FALSE(player->BuyTalent(tough));  // at its highest tier
    EXPECT_EQ(player->Essence(), before);
    // Six purchases went through: the tough talent three times and the other three once each.
    // Refusals raise nothing.
    EXPECT_EQ(learned.Count(), 6u);

    EXPECT_EQ(player->Level(), 5);
    // Only purchases that gave a level count: 10 for tough, 15 for follows, 20 for gated, then 25
    // and 30 for the further tiers of tough. The 15 paid for the persistent talent is left out.
    EXPECT_EQ(player->LearnedTalentsCost(), 10 + 15 + 20 + 25 + 30);
    // Four records for six purchases, because buying a known talent raises its tier instead of
    // adding a record.
    EXPECT_EQ(profile->Talents().size(), 4u);
    // Selling pays back the 100 that the levels cost and drops those talents. The persistent one
    // stays and is not refunded.
    player->SellAllTalents();
    EXPECT_EQ(player->Essence(), before + 100);
    ASSERT_EQ(player->Talents().size(), 1u);
    EXPECT_EQ(player->Talents().front().Talent.Get(), kept);
    EXPECT_EQ(player->Level(), 0);
    EXPECT_EQ(player->LearnedTalentsCost(), 0);
}

TEST_F(PlayerManagerTest, EachRunStartsFromNothingWithCopiesOfTheProfileTalents) {
    config->StartGold = 150;
    CharacterTalent* tough = AddCharacterTalent("@TOUGH", 3);
    player->LearnTalent(tough);
    // The fraction tells truncation from rounding: 150 + 50.7 is 200.7, which must give 200 and
    // not 201.
    player->LearnTalent(AddPlayerTalent("@RICH", PlayerStat::ExtraStartGold, 50.7f));
    Raised<PlayerLoadedEvent> loaded;

    Character* hero = LoadPlayer();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(player->SessionInProgress());
    EXPECT_EQ(loaded.Count(), 1u);
    EXPECT_EQ(player->Gold(), 200);         // the extra start gold is truncated
    ASSERT_EQ(hero->Talents().size(), 1u);  // character talents only
    hero->LearnTalent(tough);               // an in-run draw of the same talent
    // The hero's copy moves to tier 1 while the player's and the profile's records stay at tier 0.
    // Were the record shared, a draw during the run would become a lasting upgrade.
    EXPECT_EQ(hero->Talents().front().Tier, 1);
    EXPECT_EQ(player->Talents().front().Tier, 0);
    EXPECT_EQ(profile->Talents().front().Tier, 0);

    player->AddGold(40);
    player->AddEssence(5);
    // The first character is the one hit and the second the one who dealt the damage, so these 12
    // points count as the hero's own.
    GameEvents::Raise(
        CharacterDamagedEvent(nullptr, hero, 12, DamageType::Base, Vec3(0), 0, false));
    StepSeconds(1);
    EXPECT_GT(player->SessionTime(), 0.9f);
    EXPECT_FLOAT_EQ(player->SessionDamage(), 12);

    Raised<PlayerUnloadedEvent> unloaded;
    player->Unload();
    player->Unload();  // nothing left to unload
    EXPECT_EQ(unloaded.Count(), 1u);
    EXPECT_FALSE(player->SessionInProgress());
    EXPECT_EQ(player->Character(), nullptr);

    // The second run computes its gold anew as 150 + 50. The 40 gained before is gone, and every
    // session total is back at zero.
    LoadPlayer();
    EXPECT_EQ(player->Gold(), 200);
    EXPECT_EQ(player->SessionGold(), 0);
    EXPECT_EQ(player->SessionEssence(), 0);
    EXPECT_EQ(player->SessionDamage(), 0);
    EXPECT_EQ(player->SessionTime(), 0);
}

TEST_F(PlayerManagerTest, MajorGlyphsAreLimitedAndNeverTakenTwice) {
    config->MajorGlyphs = 2;
    EXPECT_FALSE(player->Equip(NewGlyph(true)));  // no character yet
    Character* hero = LoadPlayer();
    Glyph* first = NewGlyph(true);
    EXPECT_TRUE(player->Equip(first));
    // Only one of the two places is taken here, so this refusal can come only from the glyph being
    // carried already, as its separate message confirms.
    EXPECT_FALSE(player->Equip(first));
    EXPECT_TRUE(log.Contains("@CANT_CARRY_SAME_MAJOR_GLYPHS"));
    EXPECT_TRUE(player->Equip(NewGlyph(true)));
    EXPECT_FALSE(player->Equip(NewGlyph(true)));
    EXPECT_TRUE(log.Contains("@CANT_CARRY_MORE_MAJOR_GLYPHS"));
    EXPECT_TRUE(player->Equip(NewGlyph(false)));  // minor glyphs are not limited
    // Two major glyphs and one minor; the refused ones left nothing behind.
    EXPECT_EQ(hero->Glyphs().size(), 3u);

    // Dropping one makes room again.
    EXPECT_TRUE(player->UnEquip(first));
    EXPECT_TRUE(player->Equip(NewGlyph(true)));
}

TEST_F(PlayerManagerTest, ADeathWithRevivalsLeftOffersAPaidRevival) {
    config->EssenceRevivals = 1;
    difficulty->EssenceReviveBaseCost = 50;
    // The price is the run's difficulty's.
    Game::Stage()->SetDifficulty(difficulty);
    // Ten short of the price of 50, so that the first press is refused.
    player->AddEssence(40);
    Character* hero = LoadPlayer({{"CanBeRessurected", true}});
    Raised<EssenceRevivalEvent> revivals;
    Raised<CharacterRevivedEvent> revived;

    // The dialogue is checked without stepping a frame, so the death has to open it within this
    // call.
    hero->Kill();
    ASSERT_TRUE(Dialogue()->Active());
    EXPECT_EQ(Dialogue()->Args()->Title, "@YOU_DIED");
    EXPECT_EQ(Dialogue()->Args()->Description,
              "@WOULD_YOU_LIKE_TO_CONTINUE_FOR <sprite=8>50? @REVIVES_LEFT 1");
    EXPECT_TRUE(Dialogue()->Args()->ShowEssence);
    EXPECT_FALSE(Dialogue()->Args()->ShowGold);  // one counter: what the revival is paid in
    Dialogue()->Close();
    EXPECT_TRUE(Dialogue()->Active());  // it must be answered

    EXPECT_FALSE(PressDialogue(0));  // 40 of 50: nothing happens
    EXPECT_EQ(player->EssenceRevivals(), 1);
    EXPECT_EQ(revivals.Count(), 0u);

    player->AddEssence(20);
    // Notes the engine's time at the moment the event arrives. Read after StepSeconds returns, it
    // would no longer tell when the revival happened.
    struct Landing : engine::Object {
        void On(const CharacterRevivedEvent&) {
            inFixedStep = engine::Time::InFixedStep();
            step = engine::Time::FixedStepCount();
        }
        bool inFixedStep = false;
        uint64_t step = 0;
    } landing;
    GameEvents::Subscribe<CharacterRevivedEvent>(&landing, &Landing::On);
    // Taken before the press, since the wait is counted from the step on which the revival was
    // paid.
    const uint64_t paidOn = engine::Time::FixedStepCount();
    EXPECT_TRUE(PressDialogue(0));  // pressed between frames, as a click is
    // 40 + 20 - 50 leaves 10. Payment and the spent revival take effect on the press, and only the
    // return to life waits for the delay.
    EXPECT_EQ(player->Essence(), 10);
    EXPECT_EQ(player->EssenceRevivals(), 0);
    ASSERT_EQ(revivals.Count(), 1u);
    EXPECT_FLOAT_EQ(revivals.Events()[0].Delay, 3.0f);
    // The two waits bracket the delay of 3 seconds: still dead at 2.9, alive by 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(hero->Dead());
    StepSeconds(0.2);
    EXPECT_FALSE(hero->Dead());
    EXPECT_EQ(revived.Count(), 1u);
    // The wait counts the simulation's steps and the revival lands in one of them.
    EXPECT_TRUE(landing.inFixedStep);
    // 3 seconds at 50 fixed steps a second are 150 steps, matched exactly and not within a
    // tolerance.
    EXPECT_EQ(landing.step, paidOn + 150);
    // The listener is a local of this test, so it is taken off before it goes out of scope.
    GameEvents::Unsubscribe<CharacterRevivedEvent>(&landing, &Landing::On);

    // The second death has no revival left: the run ends.
    Raised<PlayerDefeatedEvent> defeats;
    hero->Kill();
    EXPECT_EQ(defeats.Count(), 1u);
    EXPECT_FALSE(player->SessionInProgress());
}

TEST_F(PlayerManagerTest, ADeathWithoutRevivalsIsADefeatWithoutADialogue) {
    Character* hero = LoadPlayer();
    Raised<PlayerDefeatedEvent> defeats;
    Raised<PlayerUnloadedEvent> unloaded;
    // Defeat and unloading both follow within this call; no time is stepped before the checks.
    hero->Kill();
    EXPECT_EQ(defeats.Count(), 1u);
    EXPECT_FALSE(Dialogue()->Active());
    EXPECT_EQ(unloaded.Count(), 1u);  // back to the menu
}

TEST_F(PlayerManagerTest, ARevivalPaidBeforeTheRunEndedRevivesNothing) {
    config->EssenceRevivals = 2;
    player->AddEssence(100);
    Character* hero = LoadPlayer({{"CanBeRessurected", true}});
    Raised<CharacterRevivedEvent> revived;
    hero->Kill();
    ASSERT_TRUE(PressDialogue(0));
    // Unloads while the paid revival is still waiting out its delay.
    player->Unload();  // a restart in between
    Character* next = LoadPlayer({{"CanBeRessurected", true}});
    // The new character dies as well, so a revival left over from the first run would find someone
    // to revive and be caught.
    next->Kill();
    // Longer than the 3 second delay, so a pending revival would have landed by now.
    StepSeconds(3.5);
    EXPECT_EQ(revived.Count(), 0u);
    EXPECT_TRUE(next->Dead());

    // Surrendering from the dialogue ends it too.
    ASSERT_TRUE(Dialogue()->Active());
    ASSERT_TRUE(PressDialogue(1));
    StepSeconds(3.5);
    EXPECT_EQ(revived.Count(), 0u);
}

TEST_F(PlayerManagerTest, TheLastStageCompletedIsAVictory) {
    LoadPlayer();
    Raised<LastStageCompletedEvent> victories;
    Raised<PlayerDefeatedEvent> defeats;
    // With no next stage in the event, the completed stage was the last one: the run ends as a
    // victory and not as a defeat.
    GameEvents::Raise(NextStageEvent(nullptr));
    EXPECT_EQ(victories.Count(), 1u);
    EXPECT_EQ(defeats.Count(), 0u);
    EXPECT_FALSE(player->SessionInProgress());
}

TEST_F(PlayerManagerTest, TheMoveStickWalksAlongTheCamerasHeadingUntilASceneLoads) {
    Character* hero = LoadPlayer({{"_maxSpeed", 5}}, true);
    Game::Input()->Enabled = true;
    // A yaw of 90 degrees turns the camera's forward onto +x, so pushing the stick up must walk
    // along x. The pitch of 20 must not slow the walk, hence the full speed of 5 below.
    player->CameraController()->SetRotation(engine::Euler(20, 90, 0));
    // The press sets the stick's centre and the move pushes it away from there. The finger stays
    // down through the scene load until the release near the end.
    script.Press(0, {200, 200});
    script.Move(0, {200, 300});  // straight up the stick
    world.StepFrames(3);
    StepSeconds(0.5);
    const Vec3 velocity = hero->MoveVelocity();  // the camera looks along +x
    EXPECT_NEAR(velocity.x, 5, 0.1f);
    EXPECT_NEAR(velocity.z, 0, 1e-3f);
    EXPECT_GT(hero->Owner().Position().x, 1.0f);
    EXPECT_NEAR(hero->Owner().Position().z, 0, 1e-3f);

    GameEvents::Raise(SceneLoadingEvent("S_Next"));
    StepSeconds(1);  // the character slides to a halt
    // Multiplying by (1, 0, 1) drops the height, so only movement along the ground is compared.
    const Vec3 held = hero->Owner().Position() * Vec3(1, 0, 1);
    const float time = player->SessionTime();
    StepSeconds(0.5);
    EXPECT_NEAR(glm::distance(hero->Owner().Position() * Vec3(1, 0, 1), held), 0, 1e-3f);
    // Compared exactly, because the session clock stands still while a scene loads even though the
    // world goes on stepping.
    EXPECT_EQ(player->SessionTime(), time);

    GameEvents::Raise(SceneLoadedEvent("S_Next"));
    // The clock runs again once the scene has loaded, with no new load of the player.
    StepSeconds(0.5);
    EXPECT_GT(player->SessionTime(), time);
    script.Release(0);
    StepSeconds(1);
    EXPECT_NEAR(hero->MoveVelocity().x, 0, 1e-2f);
}

TEST_F(PlayerManagerTest, TheNearestItemWithinReachIsTheOneToTake) {
    Character* hero = LoadPlayer();
    // Builds a glyph with a small trigger sphere around it and hands it back as the item it also
    // is.
    auto item = [&](const char* name, Vec3 at) {
        return Build({{"name", name},
                      {"position", {at.x, at.y, at.z}},
                      {"components",
                       Json::array(
                           {{{"type", "SphereCollider"}, {"_radius", 0.2}, {"_isTrigger", true}},
                            {{"type", "Glyph"}}})}})
            ->GetComponent<Item>();
    };
    // Both lie within reach, at 2.5 and 1.5 units, and the farther one is built first, so taking
    // the first one found would give the wrong answer.
    Item* far = item("Far", Vec3(2.5f, 0, 0));
    Item* near = item("Near", Vec3(0, 0, 1.5f));
    Raised<InteractionItemChangedEvent> changes;
    StepSeconds(0.2);
    EXPECT_EQ(player->InteractionItem(), near);
    EXPECT_NE(far, near);

    Raised<PlayerItemEquippedEvent> equipped;
    GameEvents::Raise(UniversalButtonPressedEvent(nullptr, CustomAction::PlayerEquipItem));
    ASSERT_EQ(equipped.Count(), 1u);
    EXPECT_EQ(equipped.Events()[0].Item, near);
    EXPECT_EQ(hero->Glyphs().size(), 1u);
    // Checked before time moves on: taking the item clears the choice at once, and the next search
    // then finds the far one.
    EXPECT_EQ(changes.Events().back().Item, nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(player->InteractionItem(), far);  // the carried one is out of the world

    // Puts 12.5 units between the hero and the remaining item, well out of reach.
    hero->Owner().SetPosition(Vec3(-10, 0, 0));
    StepSeconds(0.2);
    EXPECT_EQ(player->InteractionItem(), nullptr);
    EXPECT_EQ(changes.Events().back().Item, nullptr);
}

TEST_F(PlayerManagerTest, ButtonsKeysAndDoubleTapsReachTheCharacter) {
    Character* hero = LoadPlayer({{"_dashCooldown", 0.1}});
    Raised<PlayerDashEvent> dashes;
    GameEvents::Raise(DoubleTapEvent(Vec3(100, 100, 0), true));  // the left half is the stick's
    EXPECT_EQ(dashes.Count(), 0u);
    GameEvents::Raise(DoubleTapEvent(Vec3(1000, 100, 0), false));
    EXPECT_EQ(dashes.Count(), 1u);
    EXPECT_TRUE(hero->Dashing());

    // The desktop's keys press the same buttons, while the gestures are on.
    Raised<UniversalButtonPressedEvent> buttons;
    // The gestures are still off here, so this key press must raise no button event.
    script.Trigger(engine::InputAction::SwapWeapon);
    world.StepFrames(1);
    EXPECT_EQ(buttons.Count(), 0u);
    Game::Input()->Enabled = true;
    // One frame for each key keeps the events in the order of this list, which the indexed checks
    // below rely on.
    for (auto action : {engine::InputAction::SwapWeapon, engine::InputAction::UseSkill,
                        engine::InputAction::Interact}) {
        script.Trigger(action);
        world.StepFrames(1);
    }
    ASSERT_EQ(buttons.Count(), 3u);
    EXPECT_EQ(buttons.Events()[0].Custom, CustomAction::PlayerSwapWeapon);
    EXPECT_EQ(buttons.Events()[1].Custom, CustomAction::PlayerUseSkill);
    EXPECT_EQ(buttons.Events()[2].Custom, CustomAction::PlayerEquipItem);

    // The menu key opens the settings over the run, and closes them again (on the next fixed
    // step: two frames at 60 Hz hold one).
    auto* settings = Game::UI()->Find<SettingsWindow>();
    script.Trigger(engine::InputAction::Menu);
    world.StepFrames(2);
    EXPECT_TRUE(settings->Active());
    EXPECT_FALSE(Game::Input()->Enabled);  // the windows switch the gestures off
    script.Trigger(engine::InputAction::Menu);
    world.StepFrames(2);
    EXPECT_FALSE(settings->Active());

    Raised<PlayerDefeatedEvent> defeats;
    // Giving up ends the run as a defeat, so the same button pressed again finds no run and raises
    // no second one.
    GameEvents::Raise(UniversalButtonPressedEvent(nullptr, CustomAction::PlayerSurrender));
    EXPECT_EQ(defeats.Count(), 1u);
    GameEvents::Raise(UniversalButtonPressedEvent(nullptr, CustomAction::PlayerSurrender));
    EXPECT_EQ(defeats.Count(), 1u);  // no run left to give up
}

TEST_F(PlayerManagerTest, HitsOnThePlayerShakeTheCameraByTheirShare) {
    // Health and shield together make 200 points, so a hit of 50 is a quarter of them.
    Character* hero = LoadPlayer({{"_maxHealth", 100}, {"_maxShield", 100}});
    Character* enemy = engine::SceneObject::Create("Enemy")->AddComponent<Character>();
    const engine::SceneObject& camera = player->CameraController()->Camera()->Owner();
    world.StepFrames(2);
    GameEvents::Raise(CharacterDamagedEvent(enemy, hero, 50, DamageType::Base, Vec3(0), 0, false));
    EXPECT_EQ(camera.LocalPosition(), Vec3(0));  // someone else's hit
    GameEvents::Raise(CharacterDamagedEvent(hero, enemy, 50, DamageType::Base, Vec3(0), 0, false));
    float largest = 0;
    // The offset changes from frame to frame, so the largest of 20 frames is kept; a single frame
    // might catch it near zero.
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1);
        largest = std::max(largest, glm::length(camera.LocalPosition()));
    }
    EXPECT_GT(largest, 0.0f);
    // The bound works out at 0.25 * 0.4 = 0.1, with a little added for rounding.
    EXPECT_LT(largest, 0.5f * 0.5f * 0.4f + 1e-4f);  // strength 0.25 times the shake size
}

}  // namespace
}  // namespace game::test
