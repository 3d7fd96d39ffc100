#include <gtest/gtest.h>

#include <string>

#include "engine/render/screen.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/events/combat_events.h"
#include "game/persistence/profile_manager.h"
#include "game/player/aim_assist.h"
#include "game/player/camera_controller.h"
#include "game/player/input_manager.h"
#include "game/player/player_manager.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

using engine::Json;
using engine::Vec3;

// The player stands at the origin with its body socket a metre up, where the camera sits looking
// along +z; targets have their sphere a metre above their feet.
class AimAssistTest : public PlayerTest {
protected:
    AimAssistTest() {
        engine::Screen::SetSize(1280, 720);
        CreateGame({"ProfileManager", "CoreManager", "UIManager", "InputManager", "StageManager",
                    "PlayerManager"});
        Game::Profile()->SetTermsAndConditions(true);
        world.StepFrames(1);
        Build({{"name", "Floor"},
               {"position", {0, -0.5, 0}},
               {"components", Json::array({{{"type", "BoxCollider"}, {"_size", {200, 1, 200}}}})}});
        hero = LoadPlayer({{"_bodySocket", {0, 1, 0}}, {"_maxSpeed", 3}}, true);
        assist = Game::Player()->AimAssist();
    }

    Character* Figure(const std::string& name, Vec3 at,
                      CharacterOwner owner = CharacterOwner::Enemy, Json extra = Json::array()) {
        Json components =
            Json::array({{{"type", "CapsuleCollider"},
                          {"_center", {0, 1, 0}},
                          {"_radius", 0.4},
                          {"_height", 2}},
                         {{"type", "Character"},
                          {"Name", name},
                          {"Owner", static_cast<int>(owner)},
                          {"_maxHealth", 100},
                          {"_maxShield", 0},
                          {"_bodySocket", {0, 1, 0}}},
                         {{"type", "AimAssistTarget"}, {"_offset", {0, 1, 0}}, {"_radius", 0.5}}});
        for (const Json& c : extra) components.push_back(c);
        return Build({{"name", name}, {"position", {at.x, at.y, at.z}}, {"components", components}})
            ->GetComponent<Character>();
    }
    const Character* Chosen() const {
        const auto& data = assist->TargetData();
        return data && data->Target ? data->Target->Character() : nullptr;
    }

    Character* hero;
    AimAssist* assist;
};

TEST_F(AimAssistTest, PicksTheBestScoredEnemyAndNeverAnAllyOrAPausedOne) {
    Character* ally = Figure("Ally", Vec3(0, 0, 4), CharacterOwner::Player);
    Character* paused = Figure("Paused", Vec3(0, 0, 6));
    paused->SetPaused(true);
    Character* centred = Figure("Centred", Vec3(0, 0, 10));  // 0.75 x 1
    Character* aside = Figure("Aside", Vec3(0.3f, 0, 5));    // 0.87 x 0.64
    Figure("Behind", Vec3(0, 0, -5));
    StepSeconds(0.1);

    EXPECT_EQ(assist->ScoredTargets().size(), 2u);
    EXPECT_EQ(Chosen(), centred);
    EXPECT_NEAR(assist->TargetData()->DistanceWeight, 0.75f, 1e-3f);
    EXPECT_NEAR(assist->TargetData()->AimWeight, 1.0f, 1e-3f);
    EXPECT_TRUE(centred->Targeted());
    EXPECT_FALSE(ally->Targeted());
    EXPECT_FALSE(aside->Targeted());
    EXPECT_NEAR(assist->MagnetismScale().x, 0.5f, 1e-3f);  // right on the centre
    EXPECT_NEAR(assist->MagnetismScale().y, 0.5f, 1e-3f);

    // The player aims where the camera looks, at the target's distance.
    const Vec3 aim = hero->Target();
    EXPECT_NEAR(aim.x, 0, 1e-3f);
    EXPECT_NEAR(aim.z, 10, 1e-2f);

    // A death drops it in the same step, and the mark moves with the choice.
    centred->Kill();
    world.StepFrames(2);
    EXPECT_EQ(Chosen(), aside);
    EXPECT_FALSE(centred->Targeted());
    EXPECT_TRUE(aside->Targeted());

    aside->Kill();
    world.StepFrames(2);
    EXPECT_FALSE(assist->TargetData());
    EXPECT_FALSE(aside->Targeted());
    EXPECT_EQ(hero->Target(), Vec3(0));  // nothing to aim at
}

TEST_F(AimAssistTest, ANearTargetSlightlyOffCentreBeatsAFarCentredOneByTheProductOfItsWeights) {
    Character* near = Figure("Near", Vec3(0.15f, 0, 4));
    Character* far = Figure("Far", Vec3(0, 0, 24));
    StepSeconds(0.1);
    ASSERT_EQ(assist->ScoredTargets().size(), 2u);
    const TargetData* n = nullptr;
    const TargetData* f = nullptr;
    for (const TargetData& t : assist->ScoredTargets())
        (t.Target->Character() == near ? n : f) = &t;
    ASSERT_TRUE(n && f);
    EXPECT_LT(n->AimWeight, f->AimWeight) << "the far one is the better aimed at";
    EXPECT_GT(n->DistanceWeight * n->AimWeight, f->DistanceWeight * f->AimWeight);
    EXPECT_EQ(Chosen(), near);
    (void)far;
}

TEST_F(AimAssistTest, OfTwoTargetsScoredAlikeTheFirstIsKept) {
    // Mirror images about the line of sight: the same weights to the last bit.
    Figure("Left", Vec3(-0.2f, 0, 5));
    Figure("Right", Vec3(0.2f, 0, 5));
    StepSeconds(0.1);
    const auto& scored = assist->ScoredTargets();
    ASSERT_EQ(scored.size(), 2u);
    EXPECT_EQ(scored[0].DistanceWeight * scored[0].AimWeight,
              scored[1].DistanceWeight * scored[1].AimWeight);
    EXPECT_EQ(Chosen(), scored[0].Target->Character());
}

TEST_F(AimAssistTest, AFarTargetIsStillChosenButPullsNoCompensation) {
    // Its socket is 41 away; a wide collider keeps it within the search.
    Character* far = Figure(
        "Far", Vec3(0.1f, 0, 41), CharacterOwner::Enemy,
        Json::array({{{"type", "SphereCollider"}, {"_center", {0, 1, 0}}, {"_radius", 2.5}}}));
    StepSeconds(0.1);
    EXPECT_EQ(Chosen(), far);
    EXPECT_EQ(assist->TargetData()->DistanceWeight, 0.0f);
    EXPECT_LT(assist->MagnetismScale().x, 1.0f);
    far->Owner().SetPosition(Vec3(0.3f, 0, 41));
    world.StepFrames(2);
    EXPECT_EQ(assist->Compensation(), engine::Vec2(0));
}

TEST_F(AimAssistTest, TheSettingAndTheWindowsDecideWhatReachesTheCamera) {
    world.TimeValues().targetFrameRate = 50;  // a fixed step per frame
    Figure("Centred", Vec3(0, 0, 10));
    InputManager* input = Game::Input();
    CameraController* rig = Game::Player()->CameraController();
    input->Enabled = true;
    world.StepFrames(25);  // the rig settles: no drift to compensate
    script.Press(1, {900, 300});
    script.Move(1, {901, 300});
    world.StepFrames(2);
    const float turn = input->Turn().x;
    ASSERT_GT(turn, 0);
    // Nearly centred: the look input is about halved.
    EXPECT_NEAR(assist->MagnetismScale().x, 0.5f, 0.01f);
    EXPECT_NEAR(rig->InputX, assist->MagnetismScale().x * turn * rig->CustomCameraSensitivity(),
                1e-3f);

    Game::Profile()->SetAimAssist(false);
    world.StepFrames(2);
    script.Move(1, {902, 300});
    world.StepFrames(1);
    EXPECT_TRUE(assist->TargetData());  // still chosen for the player's aim
    EXPECT_EQ(assist->MagnetismScale(), engine::Vec2(1));
    EXPECT_NEAR(rig->InputX, input->Turn().x * rig->CustomCameraSensitivity(), 1e-3f);

    input->Enabled = false;
    world.StepFrames(1);
    EXPECT_EQ(rig->InputX, 0);
    EXPECT_EQ(rig->InputY, 0);
}

// Scripted thumbs walk the hero up to two enemies; the camera follows, the aim assist takes the
// one in the crosshair and the hero's rifle brings it down.
TEST_F(AimAssistTest, ScriptedThumbsWalkAimAndKill) {
    engine::SceneObject* rifle = Build(
        {{"name", "Rifle"},
         {"components", Json::array({{{"type", "Weapon"},
                                      {"_damage", 25},
                                      {"_fireRate", 0.1},
                                      {"_range", 30},
                                      {"_projectile", "/Rifle/Bullet"},
                                      {"_projectileSpeed", 60}}})},
         {"children", Json::array({{{"name", "Bullet"},
                                    {"active", false},
                                    {"layer", 8},
                                    {"components", Json::array({{{"type", "ProjectileCommon"},
                                                                 {"_projectileSize", 0.1}}})}}})}});
    ASSERT_TRUE(Game::Player()->Equip(rifle->GetComponent<Item>()));
    // The hero has no weapon socket: the rifle is carried at chest height, where shots start.
    rifle->SetParent(&hero->Owner(), false);
    rifle->SetLocalPosition(Vec3(0, 1, 0.3f));
    Character* target = Figure("Target", Vec3(0, 0, 14));
    Character* aside = Figure("Aside", Vec3(1.2f, 0, 9));
    Game::Input()->Enabled = true;
    Raised<CharacterDiedEvent> deaths;

    script.Press(0, {300, 200});
    script.Move(0, {300, 300});
    StepSeconds(1);
    script.Release(0);
    StepSeconds(0.2);
    EXPECT_GT(hero->Owner().Position().z, 1.5f);
    const Vec3 rig = Game::Player()->CameraController()->Owner().Position();
    EXPECT_NEAR(glm::distance(rig, hero->BodySocket()), 0, 0.2f);

    StepSeconds(2);
    ASSERT_GE(deaths.Count(), 1u);
    EXPECT_EQ(deaths.Events()[0].Character, target);
    EXPECT_TRUE(target->Dead());
    EXPECT_FALSE(aside->Dead());
    EXPECT_GT(Game::Player()->SessionDamage(), 99.0f);
}

}  // namespace
}  // namespace game::test
