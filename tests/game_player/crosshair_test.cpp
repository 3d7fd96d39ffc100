/*
 * Drives the crosshair through combat events alone and reads back its scale, the reticle's size
 * and the hit marker's alpha. The fixture loads a player character, creates a second one beside
 * it, then builds a small HUD whose crosshair finds both widgets by path. Each test raises the
 * other character's event first, which must change nothing, and the player's afterwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/player/crosshair.h"
#include "game/player/player_manager.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

using engine::Json;

class CrosshairTest : public PlayerTest {
protected:
    CrosshairTest() {
        // The root comes first because LoadPlayer goes through Game::Player(). The enemy is never
        // loaded into the player manager, which is what tells its events from the hero's.
        CreateGame({"ProfileManager", "CoreManager", "PlayerManager"});
        hero = LoadPlayer();
        enemy = engine::SceneObject::Create("Enemy")->AddComponent<Character>();

        Json reticle = {{"name", "Reticle"}, {"components", Json::array({{{"type", "UIRect"}}})}};
        Json hitmark = {{"name", "Hitmark"},
                        {"components", Json::array({{{"type", "CanvasGroup"}}})}};
        Json hud = {{"name", "Hud"},
                    {"components", Json::array({{{"type", "Crosshair"},
                                                 {"_crossHair", "/Hud/Reticle"},
                                                 {"_hitmark", "/Hud/Hitmark"}}})},
                    {"children", Json::array({reticle, hitmark})}};
        engine::SceneObject* object = Build(hud);
        crosshair = object->GetComponent<Crosshair>();
        rect = object->Find("Reticle")->GetComponent<engine::UIRect>();
        marker = object->Find("Hitmark")->GetComponent<engine::CanvasGroup>();
        world.StepFrames(2);
    }

    void Damage(Character* target, Character* source) {
        // Raises the event only, with the victim as the first argument; no hit is dealt by this
        // helper.
        GameEvents::Raise(
            CharacterDamagedEvent(target, source, 10, DamageType::Base, engine::Vec3(0), 0, false));
    }

    Character* hero = nullptr;
    Character* enemy = nullptr;
    Crosshair* crosshair = nullptr;
    engine::UIRect* rect = nullptr;
    engine::CanvasGroup* marker = nullptr;
};

TEST_F(CrosshairTest, GrowsWhileThePlayerFiresAndShrinksBack) {
    EXPECT_FLOAT_EQ(crosshair->Scale(), 1.0f);
    EXPECT_EQ(rect->SizeDelta(), engine::Vec2(100));

    GameEvents::Raise(WeaponFiredEvent(enemy, nullptr));
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(crosshair->Scale(), 1.0f);

    GameEvents::Raise(WeaponFiredEvent(hero, nullptr));
    StepSeconds(0.25);
    // The exact scale is left open, so the width is checked against whatever was reached: a scale
    // of 4 would mean 400 from the resting 100.
    const float grown = crosshair->Scale();
    EXPECT_GT(grown, 3.0f);
    EXPECT_LE(grown, 5.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 100.0f * grown);

    StepSeconds(4);
    EXPECT_NEAR(crosshair->Scale(), 1.0f, 1e-3f);
}

TEST_F(CrosshairTest, HitMarkerShowsOnlyThePlayersHitsAndFades) {
    EXPECT_EQ(marker->Alpha(), 0.0f);
    Damage(hero, enemy);
    world.StepFrames(2);
    EXPECT_EQ(marker->Alpha(), 0.0f);

    Damage(enemy, hero);
    world.StepFrames(2);
    EXPECT_GT(marker->Alpha(), 0.7f);
    EXPECT_LE(marker->Alpha(), 1.0f);
    StepSeconds(0.25);
    EXPECT_EQ(marker->Alpha(), 0.0f);

    // Without a player character nothing is the player's.
    Game::Player()->Unload();
    Damage(enemy, hero);
    // A null shooter equals an absent player in a bare pointer comparison, so this shot checks
    // that two nulls do not count as a match.
    GameEvents::Raise(WeaponFiredEvent(nullptr, nullptr));
    world.StepFrames(2);
    EXPECT_EQ(marker->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(crosshair->Scale(), 1.0f);
}

}  // namespace
}  // namespace game::test
