// The browser's window: the page's canvas with a WebGL 2 context. The page presents each frame
// itself when the animation frame returns, and its size follows the canvas's CSS box times the
// device's pixel ratio, so that the picture is sharp on a phone.
#include <emscripten/html5.h>

#include "engine/app/debug_overlay.h"
#include "engine/app/screenshot.h"
#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/desktop_input.h"
#include "engine/input/input_system.h"
#include "engine/input/web/web_input.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/gl_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";

// Null when the world has no render system yet or its backend is of another kind; callers treat
// both as having no renderer.
GlRenderBackend* Backend(World& world) {
    auto* render = world.GetSystem<RenderSystem>();
    return render ? dynamic_cast<GlRenderBackend*>(&render->Backend()) : nullptr;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* world);
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* world);

}  // namespace

// What the browser's callbacks need. Its address is their user data, so it lives on the heap and
// must stay put until the window's destructor has unregistered them.
struct Window::Page {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    WebInput input{kCanvas};
    World* world = nullptr;
    bool overlayShown = false;

    void FitCanvas() {
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        const double ratio = emscripten_get_device_pixel_ratio();
        // Rounded to the nearest device pixel and never below 1: a box 390 wide at a ratio of
        // 2.625 is 1023.75, which gives 1024, and a collapsed canvas gives 1 by 1.
        const int w = std::max(1, static_cast<int>(cssW * ratio + 0.5));
        const int h = std::max(1, static_cast<int>(cssH * ratio + 0.5));
        int oldW = 0, oldH = 0;
        emscripten_get_canvas_element_size(kCanvas, &oldW, &oldH);
        // Setting a canvas's size clears it, even to the size it has, so this happens only on a
        // change. FitCanvas can therefore run every frame.
        if (w != oldW || h != oldH) emscripten_set_canvas_element_size(kCanvas, w, h);
        Screen::SetSize(w, h);
    }
};

namespace {

// Serves both blur and focus, told apart by the event type. Open registers it before Attach sets
// the world, so events in between are dropped.
EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* page) {
    auto& p = *static_cast<Window::Page*>(page);
    if (!p.world) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_BLUR) {
        // Key releases go elsewhere once the page has lost the focus, so everything held is let go
        // here, before the world hears of it; otherwise a key could stay down.
        if (DesktopInput* input = p.input.Target()) input->ReleaseAll();
        p.world->NotifyFocus(false);
    } else {
        p.world->NotifyFocus(true);
    }
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* page) {
    auto& p = *static_cast<Window::Page*>(page);
    // A hidden page pauses the world and a visible one resumes it, separately from the focus.
    if (p.world) p.world->NotifyPause(e->hidden != 0);
    return EM_FALSE;
}

}  // namespace

Window::Window() = default;

// The title and size are ignored: the page owns the canvas, and FitCanvas reads its size. Nothing
// is registered until the context exists, so the early return has nothing to undo.
std::unique_ptr<Window> Window::Open(const std::string&, int, int) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // A phone's GPU smooths edges cheaply; the headless browser's CPU renderer turns it down.
    attributes.antialias = EM_TRUE;
    attributes.alpha = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Failures come back as zero or a negative code, which the log keeps.
    if (context <= 0) {
        LogWarning("No WebGL 2 context on the page's canvas ({})", static_cast<int>(context));
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    auto w = std::unique_ptr<Window>(new Window());
    w->_page = std::make_unique<Page>();
    w->_page->context = context;
    // Sets the screen's size now, so that it is right before the first PumpEvents and in the log
    // line below.
    w->_page->FitCanvas();
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, w->_page.get(), EM_TRUE, OnFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, w->_page.get(), EM_TRUE, OnFocus);
    emscripten_set_visibilitychange_callback(w->_page.get(), EM_TRUE, OnVisibility);
    LogInfo("Canvas open: {}x{}, {} ({})", Screen::Width(), Screen::Height(),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)),
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return w;
}

Window::~Window() {
    // The callbacks go first: they hold the address of _page, which is freed after this body.
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    if (_page && _page->context > 0) emscripten_webgl_destroy_context(_page->context);
}

bool Window::Attach(World& world) {
    // A plain pointer that the focus and visibility callbacks use from now on. It stays set when
    // the renderer fails to start.
    _page->world = &world;
    _page->input.SetTarget(&world.EnsureSystem<InputSystem>().EnsureSource<DesktopInput>());
    try {
        world.EnsureSystem<RenderSystem>().SetBackend(std::make_unique<GlRenderBackend>());
    } catch (const std::exception& e) {
        LogError("No renderer: {}", e.what());
        return false;
    }
    return true;
}

bool Window::PumpEvents(World& world) {
    // The events themselves arrived between frames, straight into the desktop input.
    _page->input.SetTarget(&world.EnsureSystem<InputSystem>().EnsureSource<DesktopInput>());
    _page->FitCanvas();
    if (_page->input.TakeOverlayToggle()) _page->overlayShown = !_page->overlayShown;
    if (GlRenderBackend* gl = Backend(world)) {
        gl->SetOverlayVisible(_page->overlayShown);
        // With the overlay hidden, an empty list replaces the lines of the frame before.
        gl->SetDebugLines(_page->overlayShown ? DebugOverlayLines(world)
                                              : std::vector<DebugLine>{});
    }
    // Nothing here closes the window, so the application is never told to stop.
    return true;
}

void Window::Present(World& world) {
    // A backend has drawn the frame already; without one the canvas gets a plain background. There
    // is no swap, as the browser presents the canvas itself.
    if (!Backend(world)) {
        glViewport(0, 0, Screen::Width(), Screen::Height());
        glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

bool Window::Screenshot(World& world, const std::filesystem::path& file) {
    GlRenderBackend* gl = Backend(world);
    if (!gl) {
        LogError("No renderer to take the screenshot {} with", file.string());
        return false;
    }
    int width = 0, height = 0;
    // The context does not preserve its drawing buffer, so the pixels must be read in the same
    // animation frame that drew them.
    std::vector<uint8_t> pixels = gl->ReadPixels(width, height);
    return WritePng(file, width, height, pixels);
}

}  // namespace engine
