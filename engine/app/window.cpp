/*
 * Runs the desktop window through SDL: it opens a window with an OpenGL context, gives the world a
 * renderer and an input source, and turns SDL's events into notices and input. Open comes first,
 * since the renderer needs its current context, and Attach follows. Each frame then calls
 * PumpEvents, which also hands the debug overlay to the backend, and ends with Present, which
 * draws the inspector and swaps. A screenshot belongs between the drawing and Present.
 */
#include "engine/app/window.h"

#include <SDL.h>

#include "engine/app/debug_overlay.h"
#include "engine/app/inspector.h"
#include "engine/app/screenshot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/desktop_input.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Null when the world has no render system or its backend is of another kind; the callers then
// skip the overlay, clear the frame themselves or refuse the screenshot.
GlRenderBackend* Backend(World& world) {
    auto* render = world.GetSystem<RenderSystem>();
    return render ? dynamic_cast<GlRenderBackend*>(&render->Backend()) : nullptr;
}

// Takes the size in pixels, which on a high-density display exceeds the window's own: a 1280 by
// 720 window may have 2560 by 1440 pixels. A zero size is ignored, so the screen keeps its last
// usable one.
void UpdateScreenSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w > 0 && h > 0) Screen::SetSize(w, h);
}
}  // namespace

Window::Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning("No window: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before create runs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The desktop input makes fingers of the mouse itself, and reads touch screens directly.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Edges smoothed by 4x multisampling on a graphics processor. A renderer that shades on the
    // CPU (Mesa's llvmpipe, as under a virtual display) would pay four times for every pixel, so
    // there the window goes without.
    auto create = [&](int samples, SDL_Window*& window, SDL_GLContext& context) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        // A window without a context is no use: after create either both are set or both are null.
        if (window && !context) {
            SDL_DestroyWindow(window);
            window = nullptr;
        }
        return window != nullptr;
    };
    auto release = [](SDL_Window*& window, SDL_GLContext& context) {
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        window = nullptr;
        context = nullptr;
    };
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    if (create(4, window, context)) {
        // The renderer's name can be asked only with a context current, so the multisampled window
        // is made first and replaced if it proves to be drawn on the CPU.
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = renderer ? renderer : "";
        if (name.find("llvmpipe") != std::string::npos ||
            name.find("softpipe") != std::string::npos) {
            release(window, context);
            create(0, window, context);
        }
    } else {
        // Multisampling may be what failed, so one more try goes without it.
        create(0, window, context);
    }
    // Reached with null when the last try failed, whichever branch made it.
    if (!window) {
        LogWarning("No window with an OpenGL 3.3 context: {}", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    // Swaps wait for the display's refresh, which makes Present pace the frames. This acts on the
    // current context, so it follows creation.
    SDL_GL_SetSwapInterval(1);
    UpdateScreenSize(window);
    auto w = std::unique_ptr<Window>(new Window());
    w->_window = window;
    w->_context = context;
    w->_input = std::make_unique<SdlInput>();
    w->_inspector = std::make_unique<Inspector>(window, context);
    LogInfo("Window open: {}x{}, OpenGL {} ({})", Screen::Width(), Screen::Height(),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    // Reverse order of Open: the inspector was built on the window and the context, so it goes
    // while both still exist, and SDL itself shuts down last.
    _inspector.reset();
    _input.reset();
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    SDL_Quit();
}

bool Window::Attach(World& world) {
    world.EnsureSystem<InputSystem>().EnsureSource<DesktopInput>();
    // The backend reports a failed start by throwing; here that becomes a logged false.
    try {
        world.EnsureSystem<RenderSystem>().SetBackend(std::make_unique<GlRenderBackend>());
    } catch (const std::exception& e) {
        LogError("No renderer: {}", e.what());
        return false;
    }
    return true;
}

bool Window::PumpEvents(World& world) {
    auto* sdl = static_cast<SDL_Window*>(_window);
    InputSystem& input = world.EnsureSystem<InputSystem>();
    DesktopInput& desktop = input.EnsureSource<DesktopInput>();
    int ww = 0, wh = 0;
    // The window's size in its own units, not pixels; it goes with each event to the input.
    SDL_GetWindowSize(sdl, &ww, &wh);
    Vec2 windowSize{static_cast<float>(ww), static_cast<float>(wh)};
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Returns at once: later events stay in the queue and the overlay is not updated.
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.Notify(AppNotice::FocusGained);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Key releases go to another window from here on, so held input is let go
                    // before the notice is sent.
                    desktop.ReleaseAll();
                    input.Notify(AppNotice::FocusLost);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    desktop.MouseLeft();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    input.Notify(AppNotice::Paused);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    input.Notify(AppNotice::Resumed);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Both sizes are renewed, the screen's in pixels and the input's in window
                    // units, so that events later in this same loop already use the new one.
                    UpdateScreenSize(sdl);
                    SDL_GetWindowSize(sdl, &ww, &wh);
                    windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
                    break;
                default:
                    break;
            }
            continue;
        }
        // Repeats are left out, so holding the key toggles once. The press stops here and reaches
        // neither the inspector nor the game.
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F1) {
            _inspectorShown = !_inspectorShown;
            continue;
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F2) {
            _overlayShown = !_overlayShown;
            continue;
        }
        // A visible inspector gets each event first, and what it handles does not reach the game.
        if (_inspectorShown && _inspector->Handle(e)) continue;
        _input->Handle(e, desktop, windowSize);
    }
    // After the loop, so that a press of F2 shows in this frame. Hidden, an empty list clears the
    // old lines.
    if (GlRenderBackend* gl = Backend(world)) {
        gl->SetOverlayVisible(_overlayShown);
        gl->SetDebugLines(_overlayShown ? DebugOverlayLines(world) : std::vector<DebugLine>{});
    }
    return true;
}

void Window::Present(World& world) {
    if (!Backend(world)) {
        glViewport(0, 0, Screen::Width(), Screen::Height());
        glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Over the finished frame and before the swap, which is why a screenshot taken earlier does
    // not contain the inspector.
    if (_inspectorShown) _inspector->Draw(world);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window));
}

bool Window::Screenshot(World& world, const std::filesystem::path& file) {
    GlRenderBackend* gl = Backend(world);
    if (!gl) {
        LogError("No renderer to take the screenshot {} with", file.string());
        return false;
    }
    int width = 0, height = 0;
    // Reads the frame before the swap; afterwards the back buffer's contents are undefined.
    std::vector<uint8_t> pixels = gl->ReadPixels(width, height);
    return WritePng(file, width, height, pixels);
}

}  // namespace engine
