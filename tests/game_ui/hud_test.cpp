#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/reflect/instantiate.h"
#include "engine/ui/pointer_input.h"
#include "game/combat/skill.h"
#include "game/core/events/player_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/loot/chest.h"
#include "game/player/input_manager.h"
#include "game/presentation/localization_manager.h"
#include "tests/game_ui/run_ui_fixture.h"

namespace game::test {
namespace {

using engine::Json;

class HudTest : public RunUiTest {
protected:
    HudTest() {
        weapons->Weapons = {WeaponTemplate("W_Rare", Rarity::Rare)};
        glyphs->Glyphs = {GlyphTemplate("G_Minor", false)};
    }
    // A hero with a rifle and the shipped grenade skill, its fields as given.
    Character* Armed(Json skill = Json::object()) {
        skill["type"] = "GrenadeSkill";
        engine::SceneObject* hero =
            Template({{"name", "Armed"},
                      {"components",
                       {{{"type", "Character"}, {"_bodySocket", {0, 1, 0}}, {"_maxWeapons", 2}}}},
                      {"children",
                       {{{"name", "Gun"},
                         {"components",
                          {{{"type", "SphereCollider"}, {"_radius", 0.5}, {"_isTrigger", true}},
                           {{"type", "Weapon"}, {"_maxAmmo", 40}, {"_maxMagazine", 10}}}}},
                        {{"name", "Skill"},
                         {"template", "SKL_Grenade"},
                         {"components", Json::array({skill})}}}}});
        player->Load(hero->GetComponent<Character>());
        return player->Character();
    }
    // A copy of a template lying in front of the hero, within its reach.
    Item* Lay(const engine::SceneObject& original, engine::Vec3 at = {0, 0, 2.5}) {
        engine::SceneObject* o =
            engine::Instantiate(original, at, engine::kIdentity, nullptr, stage);
        o->SetActive(true);
        StepSeconds(0.3);
        return o->GetComponent<Item>();
    }
    Item* LayChest() {
        engine::SceneObject* o = Build({{"template", "CHEST_Weapon"},
                                        {"name", "Chest"},
                                        {"position", {0, 0, 2.5}},
                                        {"rotation", {0, 180, 0}}});
        StepSeconds(0.3);
        return o->GetComponent<Item>();
    }
    std::string Label() const {
        const engine::Text* text = Hud()->EquipText();
        return text ? text->GetText() : "";
    }
    int TakeShownAt() const {
        for (size_t i = 0; i < Hud()->WeaponViews().size(); ++i)
            if (Hud()->WeaponViews()[i]->TakeShown()) return static_cast<int>(i);
        return -1;
    }
};

// The bars follow the hero at once and their delayed bars trail over about a second; the numbers
// read "current/max"; gold and essence are the player's.
TEST_F(HudTest, TheBarsFollowTheHeroAndTheDelayedBarTrails) {
    Install();
    Character* hero = Hero();
    StepSeconds(0.1);
    ASSERT_TRUE(Game::UI()->HUD());
    const float max = hero->ModedMaxHealth();
    EXPECT_EQ(TextAt(kHud + "Health/Amount"), HUDController::AmountText(max, max));
    hero->SetHealth(max * 0.5f);
    player->AddGold(37);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(Hud()->HealthBar()->FillAmount(), 0.5f);
    EXPECT_GT(Hud()->HealthDelayed()->FillAmount(), 0.8f);
    EXPECT_EQ(TextAt(kHud + "Health/Amount"), HUDController::AmountText(max * 0.5f, max));
    EXPECT_EQ(TextAt(kHud + "Gold/Value"), std::to_string(player->Gold()));
    StepSeconds(0.4);
    EXPECT_GT(Hud()->HealthDelayed()->FillAmount(), 0.52f);
    StepSeconds(0.8);
    EXPECT_NEAR(Hud()->HealthDelayed()->FillAmount(), 0.5f, 0.01f);
}

// From a chest to a glyph the button stays and its label changes; a weapon within reach hides
// it (a weapon is taken on its view) and shows the take button where the weapon would go.
TEST_F(HudTest, TheInteractionButtonFollowsTheItemWithinReach) {
    Install();
    Hero();
    Item* chest = LayChest();
    ASSERT_EQ(player->InteractionItem(), chest);
    EXPECT_TRUE(Hud()->EquipButtonShown());
    EXPECT_EQ(Label(), Translate("@OPEN"));

    chest->Owner().SetPosition({0, 0, 40});
    Item* glyph = Lay(glyphs->Glyphs[0]->Owner());
    ASSERT_EQ(player->InteractionItem(), glyph);
    EXPECT_TRUE(Hud()->EquipButtonShown());
    EXPECT_EQ(Label(), Translate("@PICK"));
    EXPECT_TRUE(Shown("Game/UICanvas/ItemTooltip"));

    glyph->Owner().SetPosition({0, 0, 40});
    chest->Owner().SetPosition({0, 0, 2.5});
    StepSeconds(0.3);
    ASSERT_EQ(player->InteractionItem(), chest);
    EXPECT_EQ(Label(), Translate("@OPEN"));
    chest->Owner().SetPosition({0, 0, 40});
    Item* weapon = Lay(weapons->Weapons[0]->Owner());
    ASSERT_EQ(player->InteractionItem(), weapon);
    EXPECT_FALSE(Hud()->EquipButtonShown()) << "the chest's button stayed up";
    EXPECT_EQ(TakeShownAt(), 1) << "into the free slot";
    EXPECT_TRUE(Shown("Game/UICanvas/WeaponTooltip"));
    EXPECT_EQ(Hud()->WeaponViews()[0]->EquipWeapon.Get(), weapon);
}

// A run ended beside a chest: the "nothing in reach" of the next load comes while the HUD is
// hidden, and the next run's HUD must not show the old chest's button.
TEST_F(HudTest, ANewRunStartsWithoutTheButtonOfTheLastRunsChest) {
    Install();
    Hero();
    Item* chest = LayChest();
    ASSERT_TRUE(Hud()->EquipButtonShown());
    player->Unload();
    GameEvents::Raise(SceneLoadingEvent("S_Forest1"));
    world.Destroy(&chest->Owner());
    world.StepFrames(2);
    Hero();
    world.StepFrames(2);
    EXPECT_FALSE(Hud()->EquipButtonShown());
}

// A finger's tap on the skill button is one press of the skill, and the game's gestures never
// see that finger: no look, no dash. Hidden, the HUD takes no taps.
TEST_F(HudTest, ATapOnTheSkillButtonUsesTheSkillAndNothingElse) {
    Install();
    Character* hero = Armed();
    StepSeconds(0.1);
    Raised<UniversalButtonPressedEvent> buttons;
    Raised<DoubleTapEvent> dashes;
    const std::optional<engine::Vec2> at =
        engine::UIPointer::CenterOf(Hud()->SkillButton()->Owner());
    ASSERT_TRUE(at);
    EXPECT_GT(at->x, 640.0f) << "on the half a look would start from";
    for (int tap = 0; tap < 2; ++tap) {
        script.Press(3, *at);
        world.StepFrames(1);
        EXPECT_FALSE(Game::Input()->TurnTouch());
        script.Release(3);
        world.StepFrames(1);
    }
    ASSERT_EQ(buttons.Count(), 2u);
    EXPECT_EQ(buttons.Events()[0].Custom, CustomAction::PlayerUseSkill);
    EXPECT_EQ(buttons.Events()[0].Button, Hud()->SkillButton());
    EXPECT_EQ(dashes.Count(), 0u);
    EXPECT_GT(hero->GetSkill()->CooldownTimer(), 0) << "the skill was used";
    // The fill restarts from empty with the cooldown.
    EXPECT_LT(Hud()->SkillBar()->FillAmount(), 0.5f);

    Game::UI()->DisableHUD();
    script.Press(3, *at);
    world.StepFrames(1);
    script.Release(3);
    world.StepFrames(1);
    EXPECT_EQ(buttons.Count(), 2u);
}

// A skill whose cooldown is modded down to nothing shows full, not a division by zero.
TEST_F(HudTest, ASkillWithoutCooldownShowsFull) {
    Install();
    Character* hero = Armed({{"_cooldown", 0}});
    Skill* skill = hero->GetSkill();
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(skill->ModedCooldown(), 0);
    skill->SetCooldown(0.5f);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(Hud()->SkillBar()->FillAmount(), 1.0f);
}

}  // namespace
}  // namespace game::test
