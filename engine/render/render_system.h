#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/render/render_backend.h"
#include "engine/render/shader_globals.h"

namespace engine {

class Camera;

// The world's rendering: at the end of every frame it gathers what would be drawn and hands it to
// the backend (a NullRenderBackend until the application installs another). It also holds the
// world's shader globals and the enabled cameras for the main-camera lookup.
class RenderSystem final : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    RenderBackend& Backend() { return *_backend; }
    // Null restores the null backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    ShaderGlobals& Globals() { return _globals; }

    // Off, frames are still gathered (as for the null backend) but not drawn: a run going faster
    // than it is shown draws only the frames that are shown.
    void SetDrawing(bool drawing) { _drawing = drawing; }

    SystemOrder Order() const override { return SystemOrder::Render; }
    void OnFrame(float deltaTime) override;

    // Kept by Camera as it is enabled and disabled, in that order.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void SetCurrentCamera(Camera* camera);
    Camera* MainCamera() const;

private:
    std::unique_ptr<RenderBackend> _backend;
    ShaderGlobals _globals;
    std::vector<Ref<Camera>> _cameras;
    Ref<Camera> _current;
    bool _drawing = true;
};

}  // namespace engine
