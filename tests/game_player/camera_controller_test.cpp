#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/skill_camera.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/presentation_events.h"
#include "game/persistence/profile_manager.h"
#include "game/player/camera_controller.h"
#include "game/player/input_manager.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/settings_window.h"
#include "tests/game_player/player_fixture.h"

namespace game::test {
namespace {

using engine::Json;
using engine::Vec3;

float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// Runs its action inside every fixed step, as the simulation's own calls come.
struct EveryStep : engine::Component {
    std::function<void()> action;
    void FixedUpdate() override { action(); }
};

// Default stands back at (0, 0, -3) and ignores the settings; Rifle is closer, tilted, wider and
// takes the settings. The switch curve is a straight line, so blends are easy to read.
Json Presets() {
    return Json::array({
        {{"Preset", 0},
         {"Position", {0, 0, -3}},
         {"Rotation", {0, 0, 0}},
         {"CanBeModified", false},
         {"AddedFOV", 0}},
        {{"Preset", 1},
         {"Position", {1, 0.5, -2}},
         {"Rotation", {10, 0, 0}},
         {"CanBeModified", true},
         {"AddedFOV", 4}},
    });
}

class CameraControllerTest : public PlayerTest {
protected:
    CameraController* Rig(Json fields = Json::object()) {
        Json controller = {
            {"type", "CameraController"},
            {"_cameraHolder", "/Rig/Forward/Holder"},
            {"_forwardHolder", "/Rig/Forward"},
            {"_camera", "/Rig/Forward/Holder/Camera"},
            {"_minFov", 0},
            {"_maxFov", 14},
            {"_minFovCompensation", 0},
            {"_maxFovCompensation", 0.5},
            {"_followOffset", {0, 1, 0}},
            {"_cameraPresets", Presets()},
            {"_cameraPresetStancePairs", {{{"Preset", 1}, {"Stance", 0}}}},
            {"_presetSwitchCurve",
             {{"keys",
               {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}}};
        controller.update(fields);
        Json camera = {{"name", "Camera"}, {"components", Json::array({{{"type", "Camera"}}})}};
        Json holder = {{"name", "Holder"}, {"children", Json::array({camera})}};
        Json forward = {{"name", "Forward"}, {"children", Json::array({holder})}};
        Json rig = {{"name", "Rig"},
                    {"components", Json::array({controller})},
                    {"children", Json::array({forward})}};
        return Build(rig)->GetComponent<CameraController>();
    }
    static engine::SceneObject& Holder(CameraController* rig) {
        return *rig->Camera()->Owner().Parent();
    }
    static engine::SceneObject& Forward(CameraController* rig) { return *Holder(rig).Parent(); }
    // The kick now subtracted from the pitch.
    static float RecoilPitch(CameraController* rig) {
        return rig->Pitch() - Signed(rig->Owner().EulerAngles().x);
    }
    ProfileManager* InstallProfile(std::vector<std::string> managers = {"ProfileManager"}) {
        CreateRoot(managers);
        return Game::Profile();
    }
    // The settings window closing, as the window manager reports it.
    void SettingsClosed() {
        if (!_settings)
            _settings = engine::SceneObject::Create("Settings")->AddComponent<SettingsWindow>();
        GameEvents::Raise(WindowClosedEvent(_settings));
    }
    Character* NewCharacter(Vec3 position) {
        engine::SceneObject* object = engine::SceneObject::Create("Hero");
        object->SetPosition(position);
        return object->AddComponent<Character>();
    }

private:
    SettingsWindow* _settings = nullptr;
};

TEST_F(CameraControllerTest, PresetsBlendOverHalfASecondFromWhereTheyStand) {
    CameraController* rig = Rig();
    ASSERT_TRUE(rig->CurrentPreset());
    EXPECT_EQ(rig->CurrentPreset()->Preset, CameraPresetType::Default);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f);
    EXPECT_FLOAT_EQ(rig->Camera()->FieldOfView(), 31.5f);

    rig->SwitchCameraPreset(CameraPresetType::Rifle);
    EXPECT_EQ(rig->CurrentPreset()->Preset, CameraPresetType::Rifle);
    StepSeconds(0.25);
    EXPECT_NEAR(rig->CameraFov(), 33.5f, 0.2f);
    EXPECT_NEAR(Signed(rig->Camera()->Owner().LocalEulerAngles().x), 5.0f, 0.5f);

    // Switching mid-way starts from the current values, not from either end.
    const float midway = rig->CameraFov();
    rig->SwitchCameraPreset(CameraPresetType::Default);
    world.StepFrames(1);
    EXPECT_NEAR(rig->CameraFov(), midway, 0.2f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f);
    EXPECT_NEAR(Signed(rig->Camera()->Owner().LocalEulerAngles().x), 0.0f, 1e-3f);

    // The holder eases to the preset's offset.
    StepSeconds(6);
    EXPECT_NEAR(Holder(rig).LocalPosition().z, -3.0f, 1e-3f);
}

TEST_F(CameraControllerTest, MissingPresetsAndStancesLeaveTheFraming) {
    CameraController* rig = Rig();
    StepSeconds(0.6);

    rig->SwitchCameraPreset(CameraPresetType::Sword);      // no such preset
    rig->SwitchCameraPreset(WeaponAnimationLayer::Sword);  // no such pair
    StepSeconds(0.6);
    EXPECT_EQ(rig->CurrentPreset()->Preset, CameraPresetType::Default);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f);

    rig->SwitchCameraPreset(WeaponAnimationLayer::Rifle);
    EXPECT_EQ(rig->CurrentPreset()->Preset, CameraPresetType::Rifle);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 35.5f);
}

TEST_F(CameraControllerTest, TransitionHoldsWhilePaused) {
    CameraController* rig = Rig();
    StepSeconds(0.6);
    engine::Time::SetTimeScale(0);
    rig->SwitchCameraPreset(CameraPresetType::Rifle);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f);
    engine::Time::SetTimeScale(1);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 35.5f);
}

TEST_F(CameraControllerTest, SettingsShapeOnlyModifiablePresets) {
    ProfileManager* profile = InstallProfile();
    profile->SetCameraFov(14);  // the top of the rig's range: the full compensation
    profile->SetCameraDistance(1);
    CameraController* rig = Rig();
    EXPECT_FLOAT_EQ(rig->CustomCameraSensitivity(), 460.0f);

    StepSeconds(6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f);  // Default cannot be modified
    EXPECT_NEAR(Holder(rig).LocalPosition().z, -3.0f, 1e-3f);

    rig->SwitchCameraPreset(CameraPresetType::Rifle);
    StepSeconds(6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 31.5f + 4 + 14);
    // Position.z + the compensation at the top of the range − the distance setting.
    EXPECT_NEAR(Holder(rig).LocalPosition().z, -2.0f + 0.5f - 1.0f, 1e-3f);
    EXPECT_NEAR(Holder(rig).LocalPosition().x, 1.0f, 1e-3f);
}

TEST_F(CameraControllerTest, ClosingTheSettingsReappliesTheFramingAtOnceWhileFollowing) {
    ProfileManager* profile = InstallProfile();
    CameraController* rig = Rig();
    rig->SwitchCameraPreset(CameraPresetType::Rifle);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 35.5f);

    profile->SetCameraFov(7);
    SettingsClosed();
    EXPECT_FLOAT_EQ(rig->CameraFov(), 35.5f);  // standing free: nothing to re-apply for

    rig->SetFollow(NewCharacter(Vec3(0)));
    auto* dialogue = engine::SceneObject::Create("Dialogue")->AddComponent<DialogueWindow>();
    GameEvents::Raise(WindowClosedEvent(dialogue));
    EXPECT_FLOAT_EQ(rig->CameraFov(), 35.5f);  // another window leaves the framing alone
    SettingsClosed();
    EXPECT_FLOAT_EQ(rig->CameraFov(), 42.5f);
}

TEST_F(CameraControllerTest, WithoutADefaultPresetTheSettingsStillApply) {
    ProfileManager* profile = InstallProfile();
    profile->SetCameraFov(6);
    CameraController* rig = Rig({{"_cameraPresets", Json::array()}});
    ASSERT_TRUE(rig->CurrentPreset());
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(rig->CameraFov(), 37.5f);

    rig->SetFollow(NewCharacter(Vec3(0)));
    profile->SetCameraFov(2);
    SettingsClosed();
    EXPECT_FLOAT_EQ(rig->CameraFov(), 33.5f);
}

TEST_F(CameraControllerTest, PitchIsClampedAsASignedAngle) {
    struct Case {
        float pitch, expected;
    };
    const std::vector<Case> cases = {{-10, -10}, {10, 10},   {60, 45},
                                     {-40, -25}, {350, -10}, {0, 0}};
    CameraController* rig = Rig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        rig->SetRotation(engine::Euler(c.pitch, 30, 0));
        world.StepFrames(2);
        EXPECT_NEAR(rig->Pitch(), c.expected, 1e-3f);
        EXPECT_NEAR(rig->Yaw(), 30.0f, 1e-3f);
        EXPECT_NEAR(Signed(rig->Owner().EulerAngles().x), c.expected, 1e-3f);
        EXPECT_NEAR(rig->Owner().EulerAngles().y, 30.0f, 1e-3f);
    }
}

TEST_F(CameraControllerTest, ExternalLookWrapsTheYawOnceAndClampsThePitchAtTheNextStep) {
    world.TimeValues().targetFrameRate = 50;  // a fixed step per frame
    CameraController* rig = Rig({{"_externalInput", true}});
    rig->SetRotation(engine::Euler(0, 359, 0));
    rig->InputX = 150;  // three degrees in a fixed step of 0.02 s
    world.StepFrames(1);
    EXPECT_NEAR(rig->Yaw(), 2.0f, 1e-3f);
    rig->InputX = -300;
    world.StepFrames(1);
    EXPECT_NEAR(rig->Yaw(), 356.0f, 1e-3f);

    rig->InputX = 0;
    rig->InputY = 5000;  // a hundred degrees up
    world.StepFrames(1);
    rig->InputY = 0;
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(rig->Pitch(), -25.0f);
}

TEST_F(CameraControllerTest, LookInputUpRaisesTheViewAndTheLimitsAllowMoreDownThanUp) {
    world.TimeValues().targetFrameRate = 50;  // a fixed step per frame
    CameraController* rig = Rig({{"_externalInput", true}});
    const engine::SceneObject& eye = rig->Camera()->Owner();
    rig->InputY = 500;  // ten degrees in a fixed step: a finger going up the screen
    world.StepFrames(1);
    rig->InputY = 0;
    world.StepFrames(1);
    EXPECT_NEAR(rig->Pitch(), -10, 1e-3f);
    EXPECT_NEAR(eye.Forward().y, std::sin(glm::radians(10.0f)), 1e-3f) << "it looks up";

    rig->InputY = -5000;  // a finger going down, far past the limit
    world.StepFrames(1);
    rig->InputY = 0;
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(rig->Pitch(), 45);
    EXPECT_NEAR(eye.Forward().y, -std::sin(glm::radians(45.0f)), 1e-3f) << "it looks down";
}

// The look turns by the finger's movement, not by how many frames carried it: the same drag
// turns the camera alike at 30 and at 144 frames a second.
TEST_F(CameraControllerTest, TouchLookTurnsByTheProfileSensitivityAtAnyFrameRate) {
    engine::Screen::SetSize(1280, 720);
    InstallProfile({"ProfileManager", "InputManager"});
    Game::Input()->Enabled = true;
    CameraController* rig = Rig();
    float turned[2] = {0, 0};
    const int rates[2] = {30, 144};
    for (int i = 0; i < 2; ++i) {
        world.TimeValues().targetFrameRate = rates[i];
        script.Press(2, {900, 300});
        StepSeconds(0.1);
        const float before = rig->Yaw();
        // 64 px over a tenth of a second, a little every frame.
        const int frames = rates[i] / 10;
        for (int f = 1; f <= frames; ++f) {
            script.Move(2, {900 + 64.0f * float(f) / float(frames), 300});
            world.StepFrames(1);
        }
        StepSeconds(0.1);
        turned[i] = rig->Yaw() - before;
        script.Release(2);
        StepSeconds(0.1);
    }
    // 64 px of a 1280 px screen at the input's 35, times the profile's 460, over fixed steps of
    // 0.02 s.
    EXPECT_NEAR(turned[0], 64.0f * 35.0f / 1280.0f * 460.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(turned[1], turned[0], 1e-3f);
}

TEST_F(CameraControllerTest, RecoilKicksOnlyAfterItsCooldown) {
    struct Case {
        int gapFrames;
        bool secondKicks;
    };
    for (const Case& c : std::vector<Case>{{6, false}, {12, true}}) {
        SCOPED_TRACE(c.gapFrames);
        CameraController* rig = Rig();
        rig->Recoil(2);
        world.StepFrames(c.gapFrames);
        EXPECT_GT(RecoilPitch(rig), 0.5f);
        EXPECT_LE(RecoilPitch(rig), 2.0f + 1e-4f);
        rig->Recoil(6);
        world.StepFrames(3);
        EXPECT_EQ(RecoilPitch(rig) > 2.0f, c.secondKicks);
        StepSeconds(5);
        EXPECT_NEAR(RecoilPitch(rig), 0.0f, 1e-3f);
        world.Destroy(&rig->Owner());
    }
}

TEST_F(CameraControllerTest, ShakeDuringItsCooldownProlongsItWithTheSameStrength) {
    CameraController* rig = Rig();
    StepSeconds(0.6);
    auto offset = [&] { return glm::length(rig->Camera()->Owner().LocalPosition()); };

    rig->Shake(1);
    StepSeconds(0.1);
    rig->Shake(5);  // within the 0.2 s cooldown: the strength stays 1
    float largest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        world.StepFrames(1);
        largest = std::max(largest, offset());
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, 0.4f + 1e-4f);
    // Restarted at 0.1 s, the shake still runs at 0.35 s, when the first alone had ended.
    EXPECT_GT(offset(), 1e-3f);

    StepSeconds(2);
    EXPECT_LT(offset(), 1e-3f);
    rig->Shake(5);  // past the cooldown: a new direction and strength
    largest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        world.StepFrames(1);
        largest = std::max(largest, offset());
    }
    EXPECT_GT(largest, 0.4f);
}

TEST_F(CameraControllerTest, ShakeDrawsItsDirectionsFromTheRigsOwnGenerator) {
    CameraController* rig = Rig();
    StepSeconds(0.6);
    engine::Random::Seed(11);
    std::vector<Vec3> directions;
    for (int i = 0; i < 3; ++i) {
        rig->Shake(5);
        world.StepFrames(3);
        directions.push_back(glm::normalize(rig->Camera()->Owner().LocalPosition()));
        StepSeconds(1);
    }
    // Criticals and spread roll after it as if there were no rig at all.
    EXPECT_EQ(engine::Random::DrawsSinceSeed(), 0u);
    EXPECT_LT(std::abs(glm::dot(directions[0], directions[1])), 0.999f);
    EXPECT_LT(std::abs(glm::dot(directions[1], directions[2])), 0.999f);
}

TEST_F(CameraControllerTest, SkillsShakeTheRunningRigAndThrowAlongItsViewUntilItGoes) {
    CameraController* rig = Rig();
    rig->SetRotation(engine::Euler(Vec3(0, 90, 0)));
    StepSeconds(0.6);
    ASSERT_TRUE(SkillCamera::CurrentForward());
    Vec3 view = *SkillCamera::CurrentForward();
    EXPECT_NEAR(glm::distance(view, rig->Camera()->Owner().Forward()), 0.0f, 1e-5f);
    EXPECT_GT(view.x, 0.9f);  // turned to +X

    SkillCamera::ShakeCurrent(5);
    world.StepFrames(3);
    EXPECT_GT(glm::length(rig->Camera()->Owner().LocalPosition()), 1e-3f);

    world.DestroyImmediate(&rig->Owner());
    EXPECT_FALSE(SkillCamera::CurrentForward());
}

TEST_F(CameraControllerTest, KnockbackPushesTheForwardHolderAndReleasesIt) {
    CameraController* rig = Rig();
    rig->Knockback();
    StepSeconds(0.2);
    EXPECT_GT(Forward(rig).LocalPosition().z, 2.0f);
    EXPECT_LE(Forward(rig).LocalPosition().z, 3.0f);
    StepSeconds(3);
    EXPECT_NEAR(Forward(rig).LocalPosition().z, 0.0f, 1e-3f);
}

TEST_F(CameraControllerTest, SceneryBehindPullsTheCameraInAtOnceAndReleasesItSlowly) {
    CameraController* rig = Rig();
    StepSeconds(6);
    ASSERT_NEAR(Holder(rig).LocalPosition().z, -3.0f, 1e-3f);

    // The probe runs from the pivot to 1 behind the desired offset, (0, 0, -4); the wall's face
    // is at z = -2, half way.
    engine::SceneObject* wall =
        Build({{"name", "Wall"},
               {"position", {0, 0, -2.5}},
               {"components", Json::array({{{"type", "BoxCollider"}, {"_size", {4, 4, 1}}}})}});
    world.StepFrames(2);
    EXPECT_NEAR(Holder(rig).LocalPosition().z, -1.5f, 1e-3f);

    wall->SetActive(false);
    world.StepFrames(2);  // a fixed step or two, each 4 % of the way back
    const float z = Holder(rig).LocalPosition().z;
    EXPECT_LT(z, -1.5f);
    EXPECT_GT(z, -1.7f);

    // Layers 8 and 9 are looked through.
    for (int layer : {8, 9}) {
        wall->SetLayer(layer);
        wall->SetActive(true);
        const float before = Holder(rig).LocalPosition().z;
        world.StepFrames(2);
        EXPECT_LT(Holder(rig).LocalPosition().z, before);
        wall->SetActive(false);
    }
}

TEST_F(CameraControllerTest, FollowsItsCharacterAcrossWarpsAndStandsFreeWhenPlaced) {
    CameraController* rig = Rig();
    Character* hero = NewCharacter(Vec3(5, 0, 5));
    Character* other = NewCharacter(Vec3(-5, 0, -5));

    rig->SetFollow(hero);
    EXPECT_EQ(rig->FollowTarget(), hero);
    EXPECT_EQ(rig->Owner().Position(), Vec3(5, 1, 5));  // at once, with the follow offset

    hero->Owner().SetPosition(Vec3(10, 0, 5));
    world.StepFrames(2);  // one fixed step: 40 % of the way
    EXPECT_NEAR(rig->Owner().Position().x, 7.0f, 1e-3f);
    StepSeconds(2);
    EXPECT_NEAR(rig->Owner().Position().x, 10.0f, 1e-3f);

    GameEvents::Raise(CharacterWarpedEvent(other, Vec3(0), engine::Euler(0, 45, 0)));
    EXPECT_NEAR(rig->Yaw(), 0.0f, 1e-3f);

    hero->Owner().SetPosition(Vec3(20, 0, 0));
    GameEvents::Raise(CharacterWarpedEvent(hero, Vec3(20, 0, 0), engine::Euler(0, 90, 0)));
    EXPECT_EQ(rig->Owner().Position(), Vec3(20, 1, 0));
    EXPECT_NEAR(rig->Yaw(), 90.0f, 1e-3f);

    rig->SwitchCameraPreset(CameraPresetType::Rifle);
    rig->SetPosition(Vec3(1, 2, 3));
    EXPECT_EQ(rig->FollowTarget(), nullptr);
    EXPECT_EQ(rig->CurrentPreset()->Preset, CameraPresetType::Default);
    StepSeconds(1);
    EXPECT_EQ(rig->Owner().Position(), Vec3(1, 2, 3));

    // A destroyed character is followed no more.
    rig->SetFollow(hero);
    world.Destroy(&hero->Owner());
    StepSeconds(0.1);
    EXPECT_EQ(rig->FollowTarget(), nullptr);
}

// The hero walks, the rig follows, and in the middle of a fixed step the hero is warped far off
// and turned: neither is ever drawn on the way, the camera's turn included.
TEST_F(CameraControllerTest, AWarpDrawsTheHeroAndTheCameraAtTheNewPlaceAtOnce) {
    world.TimeValues().targetFrameRate = 144;
    CameraController* rig = Rig();
    Character* hero = NewCharacter(Vec3(0));
    rig->SetFollow(hero);
    const Vec3 far(100, 0, 0);
    uint64_t warpAt = 0;
    auto* walker = engine::SceneObject::Create("Walker")->AddComponent<EveryStep>();
    walker->action = [&] {
        if (engine::Time::FixedStepCount() == warpAt) {
            hero->Warp(far, engine::Euler(0, 90, 0));
        } else {
            hero->Owner().Translate(Vec3(0.1f, 0, 0));
        }
    };
    StepSeconds(0.5);
    warpAt = world.TimeValues().fixedStepCount + 3;
    const engine::SceneObject& eye = rig->Camera()->Owner();
    int blended = 0;
    while (world.TimeValues().fixedStepCount < warpAt + 10) {
        world.StepFrames(1);
        const float heroX = hero->Owner().DrawnPosition().x;
        const float eyeX = eye.DrawnPosition().x;
        EXPECT_TRUE(heroX < 10 || heroX >= far.x) << heroX;
        EXPECT_TRUE(eyeX < 10 || eyeX > far.x - 10) << eyeX;
        const Vec3 look = eye.DrawnRotation() * engine::kForward;
        const float yaw = glm::degrees(std::atan2(look.x, look.z));
        EXPECT_TRUE(std::abs(yaw) < 1 || std::abs(yaw - 90) < 1) << yaw;
        if (eye.DrawnPosition() != eye.Position()) ++blended;
    }
    EXPECT_GT(blended, 10) << "drawn between steps before and after the warp";
    EXPECT_NEAR(rig->Yaw(), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace game::test
