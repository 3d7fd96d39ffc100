#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Inspector;
class SdlInput;
class World;

// A desktop window with an OpenGL 3.3 core context (in a browser: the page's canvas with WebGL 2),
// drawn by the OpenGL render backend. Events map to the application's focus, pause and quit
// notifications; keyboard, mouse, touch and game controller events go to the world's desktop
// input. F1 shows the inspector, F2 the debug overlay (colliders, navigation mesh, frame times);
// a browser has the overlay only.
class Window {
public:
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    // Installs the OpenGL backend and the desktop input in the world; false (logged) if the
    // renderer cannot start.
    bool Attach(World& world);
    // Handles pending events; false once the user closed the window.
    bool PumpEvents(World& world);
    // Draws the inspector when shown and shows the frame.
    void Present(World& world);
    // Writes the frame just drawn (before Present) to a PNG; false if that failed.
    bool Screenshot(World& world, const std::filesystem::path& file);

#ifdef __EMSCRIPTEN__
    struct Page;
#endif

private:
    Window();
#ifdef __EMSCRIPTEN__
    std::unique_ptr<Page> _page;
#else
    void* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<SdlInput> _input;
    std::unique_ptr<Inspector> _inspector;
    bool _inspectorShown = false;
    bool _overlayShown = false;
#endif
};

}  // namespace engine
