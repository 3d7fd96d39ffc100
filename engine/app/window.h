#pragma once

#include <memory>
#include <string>

namespace engine {

class World;

// A desktop window with an OpenGL 3.3 core context. Events map to the application's focus, pause
// and quit notifications. Drawing the scene arrives with the renderer; until then the window
// shows a cleared frame.
class Window {
public:
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
    ~Window();
    // Handles pending events; false once the user closed the window.
    bool PumpEvents(World& world);
    void Present();

private:
    Window() = default;
    void* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
