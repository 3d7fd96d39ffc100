/*
 * Pushes keyboard, mouse and focus events into SDL's queue and checks the touches, actions and
 * debug drawing that come out of a real 1280 x 720 window. Frame carries them through: PumpEvents
 * takes the events in, StepFrames advances the world and draws, Present shows the picture. Touches
 * are then read through Input, with Finger picking one out by its id. The pixel test takes Frame
 * apart so that it can read the picture before it is presented.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include <glm/geometric.hpp>

#include "engine/app/window.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "tests/input/sdl_events.h"

using namespace engine;

// SDL events put into a real window's queue reach the engine's touches and actions as a person's
// keyboard and mouse would.
namespace {

using test_sdl::Key;
using test_sdl::Mouse;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = Window::Open("input test", 1280, 720);
        ASSERT_TRUE(window) << "no window under this display";
        world = std::make_unique<World>();
        ASSERT_TRUE(window->Attach(*world));
        // Whatever the window manager said on opening.
        Frame();
    }
    void TearDown() override {
        // The world is attached to the window, so it is destroyed first, while the window still
        // exists.
        world.reset();
        window.reset();
    }

    // One frame as the application runs it: events, the step (which draws), the picture.
    void Frame() {
        // A failed ASSERT here returns from Frame alone; the calling test carries on.
        ASSERT_TRUE(window->PumpEvents(*world));
        world->StepFrames(1);
        window->Present(*world);
    }
    // Gives null when the finger is not down. The pointer leads into the current touch list, so
    // look the finger up again after each frame.
    const Touch* Finger(int id) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
};

TEST_F(WindowInputTest, KeysAndMouseBecomeFingers) {
    ASSERT_EQ(Screen::Width(), 1280);
    ASSERT_EQ(Screen::Height(), 720);

    Key(SDLK_w, true);
    Frame();
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Began);
    // W puts finger 1 at a quarter of the width and 0.3 of the height: 1280 / 4 = 320 and 720 *
    // 0.3 = 216. The next frame pushes it up by 108 pixels to 324, and it then rests there while
    // the key stays down.
    EXPECT_NEAR(glm::distance(Finger(1)->position, Vec2(320, 216)), 0, 1e-3f);
    Frame();
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Moved);
    EXPECT_NEAR(glm::distance(Finger(1)->position, Vec2(320, 324)), 0, 1e-3f);
    Frame();
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Stationary);

    // The mouse, y down in the window, is finger 0 with y up.
    Mouse(SDL_MOUSEBUTTONDOWN, 1000, 200);
    Frame();
    ASSERT_NE(Finger(0), nullptr);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);
    // The vertical axis is flipped: 720 - 200 = 520. For the same reason the motion from 200 to
    // 190 below counts as +10.
    EXPECT_EQ(Finger(0)->position, Vec2(1000, 520));
    Mouse(SDL_MOUSEMOTION, 1010, 190);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(0)->deltaPosition, Vec2(10, 10));
    Mouse(SDL_MOUSEBUTTONUP, 1010, 190);
    Key(SDLK_w, false);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, SpaceDoubleTapsAndLettersAct) {
    Key(SDLK_SPACE, true);
    Key(SDLK_q, true);
    Frame();
    EXPECT_TRUE(Input::ActionPressed(InputAction::SwapWeapon));
    // One held press of the space bar has to produce two separate touches. The loop looks at the
    // frame already run before it runs the next, so the touch from the first Frame above is
    // counted too.
    int began = 0;
    for (int frame = 0; frame < 5; ++frame) {
        if (const Touch* t = Finger(3)) {
            EXPECT_GT(t->position.x, 640);  // the right half
            if (t->phase == TouchPhase::Began) ++began;
        }
        Frame();
    }
    EXPECT_EQ(began, 2);
    // Q is still down, yet the action is not reported again.
    EXPECT_FALSE(Input::ActionPressed(InputAction::SwapWeapon));
    Key(SDLK_SPACE, false);
    Key(SDLK_q, false);
    Key(SDLK_ESCAPE, true);
    Frame();
    EXPECT_TRUE(Input::ActionPressed(InputAction::Menu));
}

TEST_F(WindowInputTest, LosingFocusLiftsHeldFingersAndDebugKeysShowTheOverlayAndInspector) {
    Key(SDLK_LEFT, true);
    Frame();
    // The first frame begins the touch and the second drags it left, hence the negative delta.
    Frame();
    ASSERT_NE(Finger(2), nullptr);
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Moved);
    EXPECT_LT(Finger(2)->deltaPosition.x, 0);

    // No key-up is sent for the arrow, so the focus event alone has to end the touch.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    Frame();
    EXPECT_EQ(Finger(2)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // F2 outlines the colliders over the picture; F1 draws the inspector over it.
    Scene* scene = world->CreateScene("S_Test");
    SceneObject* eye = SceneObject::Create("Camera", scene);
    eye->SetLocalPosition({0, 0, -5});
    // The background is black and the crate has a collider but nothing that draws it, so green
    // pixels can come only from the debug views.
    eye->AddComponent<Camera>()->SetBackgroundColor({0, 0, 0, 1});
    SceneObject::Create("Crate", scene)->AddComponent<BoxCollider>()->SetSize(Vec3(2));
    auto* gl = dynamic_cast<GlRenderBackend*>(&world->GetSystem<RenderSystem>()->Backend());
    ASSERT_NE(gl, nullptr);
    EXPECT_FALSE(gl->OverlayVisible());
    // ReadPixels yields four bytes a pixel. A pixel counts when green is above 100 and red below
    // 150, so (0, 255, 0) counts and white does not.
    auto greenPixels = [&] {
        int width = 0, height = 0, green = 0;
        std::vector<uint8_t> pixels = gl->ReadPixels(width, height);
        for (size_t i = 0; i < pixels.size(); i += 4)
            green += pixels[i + 1] > 100 && pixels[i] < 150;
        return green;
    };
    // These are the steps of Frame written out, so that the pixels are read after the step has
    // drawn them and before Present.
    ASSERT_TRUE(window->PumpEvents(*world));
    world->StepFrames(1);
    EXPECT_EQ(greenPixels(), 0);
    window->Present(*world);
    Key(SDLK_F2, true);
    Key(SDLK_F1, true);
    ASSERT_TRUE(window->PumpEvents(*world));
    world->StepFrames(1);
    EXPECT_TRUE(gl->OverlayVisible());
    EXPECT_GT(greenPixels(), 200);
    window->Present(*world);
    Frame();
}

}  // namespace
