/*
 * Runs the end-of-frame step, from gathering the frame to handing it to the backend, and answers
 * which camera is the main one.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/null_render_backend.h"
#include "engine/render/render_frame.h"

namespace engine {

// From here on _backend is never null, which lets OnFrame and Backend() use it unchecked.
RenderSystem::RenderSystem() : _backend(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::OnFrame(float /*deltaTime*/) {
    RenderFrame frame = GatherFrame(World::Current(), _globals, _backend->NeedsOrder());
    if (_drawing) _backend->Render(frame);
}

void RenderSystem::AddCamera(Camera* camera) {
    _cameras.emplace_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    // Also sweeps out references whose camera is already gone.
    std::erase_if(_cameras, [&](const Ref<Camera>& c) { return !c || c == camera; });
}

void RenderSystem::SetCurrentCamera(Camera* camera) {
    _current = camera;
}

Camera* RenderSystem::MainCamera() const {
    // A disabled current camera is passed over but not forgotten, so it takes precedence again
    // once enabled. Until then the first main camera in order of adding wins.
    if (Camera* current = _current.Get(); current && current->IsActiveAndEnabled()) return current;
    for (const auto& ref : _cameras)
        if (Camera* c = ref.Get(); c && c->IsMainCamera()) return c;
    return nullptr;
}

}  // namespace engine
