#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/assets/content.h"
#include "engine/core/scene_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/core/register_game_types.h"
#include "game/presentation/dialogue_window.h"
#include "game/presentation/main_menu_window.h"
#include "game/presentation/ui_manager.h"
#include "tests/game_core/game_root_fixture.h"

namespace game::test {

inline const std::string kContent = std::string(VG_SOURCE_DIR) + "/content";
inline const std::string kWindows = "Game/UICanvas/Windows/";
inline const std::string kDialogue = kWindows + "DialogueWindow/Container/";
inline const std::string kMenu = kWindows + "MainMenuWindow/";
inline const std::string kSettings = kWindows + "SettingsWindow/Container/";

// What the windows tell the rest of the game.
struct UiEvents : engine::Object {
    UiEvents() {
        GameEvents::Subscribe<TouchGesturesEvent>(this, &UiEvents::OnGestures);
        GameEvents::Subscribe<NewRunRequestedEvent>(this, &UiEvents::OnNewRun);
        GameEvents::Subscribe<UniversalButtonPressedEvent>(this, &UiEvents::OnButton);
    }
    void OnGestures(const TouchGesturesEvent& e) { gestures.push_back(e.Enabled); }
    void OnNewRun(const NewRunRequestedEvent&) { ++newRuns; }
    void OnButton(const UniversalButtonPressedEvent& e) { customs.push_back(e.Custom); }
    std::vector<bool> gestures;
    int newRuns = 0;
    std::vector<CustomAction> customs;
};

// The shipped game booted headless from its boot scene, with a save directory of its own.
class GameUiTest : public GameRootTest {
protected:
    GameUiTest() {
        engine::RegisterEngineTypes();
        RegisterGameTypes();
        const engine::LoadErrors problems = engine::Content::Current().Load(kContent);
        EXPECT_TRUE(problems.Empty()) << problems.Summary();
    }

    // Up to the root's first frame: the terms, or the main menu once the hub has loaded.
    void Boot() {
        ASSERT_NE(engine::SceneManager::Current().LoadScene("S_Boot"), nullptr);
        for (int frame = 0; frame < 120 && !Game::Installed(); ++frame) world.StepFrames(1);
        ASSERT_TRUE(Game::Installed());
        world.StepFrames(2);
    }
    // A returning player's: the terms accepted and the menu's guide walked through.
    static constexpr const char* RETURNING_PROFILE =
        R"({"TermsAndConditions": true, "QuestData": [{"Key": "@QUEST_TUTORIAL", "Count": 1}]})";
    void BootToMenu() {
        storage.Write("Player.save", RETURNING_PROFILE);
        Boot();
        StepUntil([&] { return Menu()->Active() && !Game::SimulationHeld(); });
        ASSERT_TRUE(Menu()->Active());
    }

    template <class F>
    void StepUntil(F done, int frames = 300) {
        for (int i = 0; i < frames && !done(); ++i) world.StepFrames(1);
    }
    void StepSeconds(double seconds) { world.StepFrames(int(seconds * 60 + 0.5)); }

    UIManager* UI() const { return Game::UI(); }
    DialogueWindow* Dialogue() const { return UI()->Find<DialogueWindow>(); }
    MainMenuWindow* Menu() const { return UI()->Find<MainMenuWindow>(); }

    // A finger's tap on the centre of the object at the path, through hit testing.
    bool Tap(const std::string& path) { return engine::UIPointer::TapPath(path); }
    static std::string TextAt(const std::string& path) {
        engine::SceneObject* o = engine::UIPointer::FindPath(path);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::UIPointer::FindPath(path);
        return o && o->ActiveInHierarchy();
    }

    UiEvents events;
};

}  // namespace game::test
