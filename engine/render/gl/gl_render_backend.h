#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"
#include "engine/render/particle_visuals.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Font;
class GlBatch;
class GlMesh;
class GlProgram;
class GlShadowMap;
class GlTextures;
class SceneObject;
class SkinnedMeshRenderer;
struct MeshData;
struct UiDrawList;

struct DebugLine {
    Vec3 from, to;
    Color color;
};

// Draws frames with OpenGL 3.3 core into the current context: per camera (in depth order) one
// forward pass of the opaque meshes, instanced per mesh, then the transparent things (meshes with
// a see-through colour, sprites, particles, trails, lines, world texts) from far to near; then the
// debug overlay when shown, and the overlay interface on top in screen space.
//
// Materials are read by property: "_Color" (times "_ProxyColor") is the colour, "_Highlight" the
// strength of the flash towards "_HighlightColor"; shaders whose name contains "Unlit" ignore
// the lights. Global values "_AmbientColor", "_FogColor", "_FogStart" and "_FogEnd" light and fog
// the scene, and "_SkyHorizonColor" to "_SkyTopColor" paint the sky. Lit colours are lit in
// linear light, then tone-mapped and encoded for the display.
class GlRenderBackend final : public RenderBackend {
public:
    // Needs a current OpenGL 3.3 core context; throws std::runtime_error if the shaders fail.
    GlRenderBackend();
    ~GlRenderBackend() override;

    void Render(const RenderFrame& frame) override;

    // Colliders, the navigation mesh and the frame-time counter, drawn while shown.
    void SetOverlayVisible(bool visible) { _overlay = visible; }
    bool OverlayVisible() const { return _overlay; }
    void SetDebugLines(std::vector<DebugLine> lines) { _debugLines = std::move(lines); }
    // Draws every opaque mesh in a flat colour of its root object (ObjectIdColor) on black, with
    // nothing else: no sky, effects, see-through things or interface. For tests that measure
    // what a figure covers.
    void SetObjectIdPass(bool on) { _objectIds = on; }
    static Color ObjectIdColor(const SceneObject& root);
    // Waits for the GPU at the end of every frame, so that the render time covers the drawing.
    void SetFinishEachFrame(bool finish) { _finish = finish; }

    // Milliseconds spent in the last Render, and between the last two frames.
    double RenderMilliseconds() const { return _renderMs; }
    double FrameMilliseconds() const { return _frameMs; }
    // Of the last Render, spent posing skinned meshes (their skinning matrices).
    double PoseMilliseconds() const { return _poseMs; }

    // The last frame's pixels, RGBA, rows from the top; read before the window presents it.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;

private:
    struct Lights;
    struct Transparent;
    void DrawCamera(const Camera& camera, const RenderFrame& frame);
    void DrawSky(const Camera& camera, const RenderFrame& frame);
    void DrawTransparent(const Camera& camera, std::vector<Transparent>& items,
                         const Mat4& viewProjection);
    void DrawUi(const UiDrawList& list);
    void DrawOverlay(const RenderFrame& frame);
    void SetLights(const RenderFrame& frame, const Camera& camera, GlProgram& lit);
    void SetJoints(GlProgram& program, const std::vector<Mat4>& joints);
    GlMesh* Mesh(const MeshData& data);
    // Makes sure every glyph the frame draws is in the atlas before any is drawn.
    void PrepareGlyphs(const RenderFrame& frame, const UiDrawList& ui);

    std::unique_ptr<GlProgram> _lit, _unlit, _depth, _sky, _litSkinned, _depthSkinned;
    GLuint _emptyVertexArray = 0;  // the sky's triangle needs no vertices
    std::unique_ptr<GlBatch> _batch;
    std::unique_ptr<GlShadowMap> _shadows;
    std::unique_ptr<GlTextures> _textures;
    std::map<const MeshData*, std::unique_ptr<GlMesh>> _meshes;
    // This frame's skinning matrices per skinned renderer.
    std::unordered_map<const SkinnedMeshRenderer*, std::vector<Mat4>> _poses;
    uint64_t _meshGeneration = 0;
    ParticleVisuals _particles;
    std::vector<ParticleSprite> _particleSprites;  // this frame's
    std::vector<DebugLine> _debugLines;
    Font* _font = nullptr;
    bool _overlay = false;
    bool _objectIds = false;
    bool _finish = false;
    double _renderMs = 0, _frameMs = 0, _poseMs = 0;
    std::optional<std::chrono::steady_clock::time_point> _lastFrame;
};

}  // namespace engine
