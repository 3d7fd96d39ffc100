/*
 * Checks what one press of a button sets off and in which order. The actions, the scene event and
 * the listener for the game event append words to one shared trace, and the tests compare the
 * whole trace, so an extra, missing or misplaced step fails. The fixture builds a canvas with one
 * button, and presses reach it through the pointer or through a direct call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_rect.h"
#include "game/core/events/presentation_events.h"
#include "game/core/game_events.h"
#include "game/presentation/universal_button.h"

namespace game {
namespace {

// Global so that lambdas without captures and the listener can all write to it. The fixture's
// constructor clears it, or one test's words would leak into the next.
std::vector<std::string> g_order;

struct Listener : engine::Object {
    Listener() { GameEvents::Subscribe<UniversalButtonPressedEvent>(this, &Listener::On); }
    void On(const UniversalButtonPressedEvent& e) {
        // The custom action is recorded as its number: PlayerSurrender reads "event 4", and a
        // button given no custom action reads "event 0".
        g_order.push_back("event " + std::to_string(static_cast<int>(e.Custom)));
        button = e.Button;
    }
    UniversalButton* button = nullptr;
};

class UniversalButtonTest : public ::testing::Test {
protected:
    UniversalButtonTest() {
        g_order.clear();
        engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
        canvas->AddComponent<engine::UIRect>();
        canvas->AddComponent<engine::Canvas>();
        engine::SceneObject* o = engine::SceneObject::Create("Button");
        o->SetParent(canvas);
        auto* rect = o->AddComponent<engine::UIRect>();
        // Anchors and pivot at zero place the button from the canvas's origin corner, so a tap at
        // (50, 50) lands on it.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        o->AddComponent<engine::Image>();
        button = o->AddComponent<UniversalButton>();
    }
    engine::World world;
    Listener listener;
    UniversalButton* button = nullptr;
};

TEST_F(UniversalButtonTest, APressRunsTheActionThenTheSceneEventThenTellsTheGame) {
    button->Assign({[] {
                        g_order.push_back("action");
                        return true;
                    },
                    true, nullptr, CustomAction::PlayerSurrender});
    button->SceneEvent().Add([] { g_order.push_back("scene"); });
    ASSERT_TRUE(engine::UIPointer::Tap({50, 50}));
    EXPECT_EQ(g_order, (std::vector<std::string>{"action", "scene", "event 4"}));
    EXPECT_EQ(listener.button, button);
}

TEST_F(UniversalButtonTest, AHiddenButtonOrAFailedConditionDoesNothing) {
    bool allowed = false;
    button->Assign({ButtonAction::Pressed([] { g_order.push_back("action"); }), true,
                    [&] { return allowed; }});
    EXPECT_FALSE(engine::UIPointer::Tap({50, 50}));  // not interactable: no click
    // A direct press goes round the pointer, so the button has to test the condition itself. The
    // same holds for the hidden button below.
    EXPECT_FALSE(button->Press());
    allowed = true;
    world.StepFrames(1);
    EXPECT_TRUE(engine::UIPointer::Tap({50, 50}));
    button->SetActive(false);
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_FALSE(engine::UIPointer::Tap({50, 50}));
    EXPECT_FALSE(button->Press());
    // Of the five attempts one went through, so the trace holds a single action and its event.
    EXPECT_EQ(g_order, (std::vector<std::string>{"action", "event 0"}));
}

TEST_F(UniversalButtonTest, AnActionThatDestroysItsButtonStillTellsTheGame) {
    // The button is gone before its own press has finished, so what follows must not rely on the
    // button still being there.
    button->SetAction([this] {
        world.DestroyImmediate(&button->Owner());
        return true;
    });
    EXPECT_TRUE(engine::UIPointer::Tap({50, 50}));
    EXPECT_EQ(g_order, (std::vector<std::string>{"event 0"}));
    // The listener's pointer starts as null too, so it is the "event 0" in the trace that proves
    // the event arrived.
    EXPECT_EQ(listener.button, nullptr);
}

}  // namespace
}  // namespace game
