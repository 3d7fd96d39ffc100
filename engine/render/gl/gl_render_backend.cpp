/*
 * Draws a gathered frame with OpenGL: its cameras in the order given, then debug lines, then the
 * interface. For each camera, DrawCamera sorts the renderers into instanced groups, single skinned
 * draws and a see-through list, fills the sun's shadow map from the first two, draws them lit, and
 * blends the see-through list over them. GPU meshes are kept between frames, while poses and
 * particle sprites are made once a frame and shared by its cameras. GL state carries over from one
 * pass to the next, so the order of the calls matters.
 */
#include "engine/render/gl/gl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/gl_batch.h"
#include "engine/render/gl/gl_mesh.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/gl_shadow_map.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/shader_globals.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/time/time.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_draw_list.h"

namespace engine {
namespace {

// The batch mode for quads that read the font atlas; sprites, strips and lines go in as mode 0.
constexpr int kText = 1;
// Curved primitives smaller than this on screen are drawn coarse.
constexpr float kCoarseBelowPixels = 12.0f;
// Figures (skinned meshes) smaller than this are drawn in their coarse form.
constexpr float kCoarseFigureBelowPixels = 90.0f;
// The middle of a round sprite: solid white.
constexpr Vec2 kSolidUv{0.5f, 0.5f};
// Used when there are no shader globals or they hold no ambient colour.
const Color kDefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};
constexpr std::string_view kProxyColor = "_ProxyColor";
// The level's top-down light map, set through the shader globals.
constexpr const char* kLightMapEnabled = "_LightMapEnabled";
constexpr const char* kLightMapTex = "_LightMapTex";
constexpr const char* kLightMapTexST = "_LightMapTex_ST";
// The light map's unit: the shadow map has unit 1.
constexpr int kLightMapUnit = 2;

Vec4 ToVec(Color c) {
    return {c.r, c.g, c.b, c.a};
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec4 Lerp(Vec4 a, Vec4 b, float t) {
    return a + (b - a) * t;
}

// Tells a global that was never set from one set to zero: a shadow distance of 0 turns shadows
// off, while an unset one takes the default.
template <class T>
T GlobalOr(const std::vector<NamedProperty<T>>& list, const char* name, T fallback) {
    const T* found = FindProperty(list, name);
    return found ? *found : fallback;
}

// Object id colours are taken from the topmost parent, so everything under one root shares a
// colour.
const SceneObject& RootOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->Parent()) root = root->Parent();
    return *root;
}

// The first directional light: the sun.
const Light* SunOf(const RenderFrame& frame) {
    for (const Light* light : frame.lights)
        if (light->Type() == LightType::Directional) return light;
    return nullptr;
}

// Without a material the copy is white, lit, not highlighted and not marked as lit by a proxy. The
// values follow the member order of MeshInstance.
MeshInstance InstanceOf(const Mat4& model, const Material* material) {
    MeshInstance instance{model, Vec4(1), Vec4(1, 1, 1, 0), Vec4(0), Vec4(0)};
    if (!material) return instance;
    Color color = material->MainColor();
    instance.color = {color.r, color.g, color.b, color.a};
    // A light proxy writes one minus the light it gathered (white, the default, is none).
    if (material->HasProperty(kProxyColor)) {
        Color proxy = material->GetColor(kProxyColor);
        // A written red of 0.75 means 0.25 of gathered light. The last 1 marks the model as
        // proxy-lit even if the light comes out as zero.
        instance.proxy = {1 - proxy.r, 1 - proxy.g, 1 - proxy.b, 1};
    }
    Color highlight = material->GetColor("_HighlightColor");
    instance.highlight = {highlight.r, highlight.g, highlight.b, material->GetFloat("_Highlight")};
    // The choice rests on the shader's name alone: any name containing "Unlit", in just that case,
    // counts.
    instance.params.x = material->ShaderName().find("Unlit") != std::string::npos ? 1.0f : 0.0f;
    return instance;
}

// Only the first material tints a sprite, trail or line, whatever the number of materials.
Color MaterialColor(const Renderer& renderer) {
    const Material* m = renderer.MaterialCount() ? renderer.DrawnMaterial(0) : nullptr;
    return m ? m->MainColor() : Color{};
}

// Texture corners of a glyph quad listed bottom-left, bottom-right, top-right, top-left; the
// atlas's rows run from the top.
void GlyphUvs(const Font::AtlasGlyph& g, Vec2 (&uv)[4]) {
    uv[0] = {g.uvMin.x, g.uvMax.y};
    uv[1] = {g.uvMax.x, g.uvMax.y};
    uv[2] = {g.uvMax.x, g.uvMin.y};
    uv[3] = {g.uvMin.x, g.uvMin.y};
}

// A camera-facing strip through the points, its colour running from the first to the last.
void Ribbon(GlBatch& batch, GLuint texture, const std::vector<Vec3>& points, float width,
            Vec4 first, Vec4 last, Vec3 cameraPosition, Vec3 cameraRight) {
    if (points.size() < 2 || width <= 0) return;
    std::vector<Vec3> sides(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction comes from the neighbours on both sides, and at either end from the one
        // there is. With three points the middle one uses points[2] - points[0], which softens the
        // bend.
        Vec3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        // At right angles to both the strip and the line to the camera, so the strip shows its
        // full width. It has no direction where points coincide or the strip runs straight at the
        // camera; the camera's right is used there.
        Vec3 side = SafeNormalize(glm::cross(tangent, cameraPosition - points[i]));
        sides[i] = (side == Vec3(0) ? cameraRight : side) * (width * 0.5f);
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The colour runs by point number, not by length: with three points the middle one gets
        // half of each however far apart they lie.
        float t0 = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(points.size() - 1);
        Vec4 c0 = Lerp(first, last, t0), c1 = Lerp(first, last, t1);
        // Neighbouring pieces use the same side vector at the point they share, so the strip has
        // no gaps at its bends.
        UnlitVertex a{points[i] - sides[i], kSolidUv, c0}, b{points[i] + sides[i], kSolidUv, c0};
        UnlitVertex c{points[i + 1] + sides[i + 1], kSolidUv, c1},
            d{points[i + 1] - sides[i + 1], kSolidUv, c1};
        batch.Triangle(texture, 0, a, b, c);
        batch.Triangle(texture, 0, a, c, d);
    }
}

}  // namespace

// Something drawn after the opaque meshes, far to near: a see-through mesh, or unlit triangles.
struct GlRenderBackend::Transparent {
    // Measured from the eye and used as the sorting key. An item has either a mesh or an append
    // function, not both.
    float distance;
    GlMesh* mesh = nullptr;
    size_t submesh = 0;
    MeshInstance instance{};
    std::function<void()> append;               // adds the unlit triangles to the batch
    // Points into _poses, which is cleared at the start of the next frame; it also relies on the
    // entries staying in place while more are added.
    const std::vector<Mat4>* joints = nullptr;  // of a skinned mesh
};

// Needs a current GL context, since the programs, buffers and vertex array are made here. A shader
// that does not compile or link makes the constructor throw.
GlRenderBackend::GlRenderBackend()
    : _lit(std::make_unique<GlProgram>("Lit", gl_shaders::kLitVertex, gl_shaders::kLitFragment)),
      _unlit(std::make_unique<GlProgram>("Unlit", gl_shaders::kUnlitVertex,
                                         gl_shaders::kUnlitFragment)),
      _depth(std::make_unique<GlProgram>("Depth", gl_shaders::kDepthVertex,
                                         gl_shaders::kDepthFragment)),
      _sky(std::make_unique<GlProgram>("Sky", gl_shaders::kSkyVertex, gl_shaders::kSkyFragment)),
      _litSkinned(std::make_unique<GlProgram>("LitSkinned",
                                              gl_shaders::Skinned(gl_shaders::kLitVertex).c_str(),
                                              gl_shaders::kLitFragment)),
      _depthSkinned(std::make_unique<GlProgram>(
          "DepthSkinned", gl_shaders::Skinned(gl_shaders::kDepthVertex).c_str(),
          gl_shaders::kDepthFragment)),
      _batch(std::make_unique<GlBatch>()),
      _shadows(std::make_unique<GlShadowMap>()),
      _textures(std::make_unique<GlTextures>()),
      _font(Font::Default()) {
    // Core OpenGL does not draw without a vertex array bound, even when the shader reads no
    // attributes, as with the sky.
    glGenVertexArrays(1, &_emptyVertexArray);
}

GlRenderBackend::~GlRenderBackend() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

// Uploads a mesh on first use. The key is the address of the data, so an entry is good only as
// long as that data stays where it is.
GlMesh* GlRenderBackend::Mesh(const MeshData& data) {
    auto& mesh = _meshes[&data];
    if (!mesh) mesh = std::make_unique<GlMesh>(data);
    return mesh.get();
}

// The atlas texture is fetched before a text's quads are built, so the glyphs a frame needs are
// asked of the font up front, ahead of any drawing.
void GlRenderBackend::PrepareGlyphs(const RenderFrame& frame, const UiDrawList& ui) {
    if (!_font) return;
    for (const UiDrawCommand& c : ui.commands)
        for (const PlacedGlyph& g : c.text.glyphs)
            if (g.codepoint != kSpriteGlyph) _font->Glyph(g.codepoint);
    for (const WorldText* t : frame.texts)
        for (char32_t c : DecodeUtf8(t->GetText())) _font->Glyph(c);
    // The characters of the timing line, whose text is put together only after the cameras have
    // been drawn.
    for (char c : std::string_view("0123456789.frame render ms"))
        _font->Glyph(static_cast<char32_t>(c));
}

void GlRenderBackend::Render(const RenderFrame& frame) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    // The time from the start of one Render to the start of the next, so it includes whatever the
    // program does in between. The first frame has nothing to measure from.
    if (_lastFrame)
        _frameMs = std::chrono::duration<double, std::milli>(start - *_lastFrame).count();
    _lastFrame = start;

    // A new generation of the library may have replaced mesh data, and the cache goes by address.
    // All GPU meshes are dropped and uploaded again as they are needed.
    if (uint64_t generation = MeshLibrary::Current().Generation(); generation != _meshGeneration) {
        _meshes.clear();
        _meshGeneration = generation;
    }
    // These belong to one frame. They are filled once and then read by every camera, so they are
    // cleared here and not in DrawCamera.
    _particleSprites.clear();
    _poses.clear();
    _poseMs = 0;
    _particles.Build(frame.particleSystems, Time::TimeSinceStartup(), _particleSprites);
    // Gathered before any drawing so that its glyphs can be prepared together with those of the
    // world texts.
    UiDrawList ui = GatherUiDrawList(World::Current(), _font);
    PrepareGlyphs(frame, ui);

    glViewport(0, 0, Screen::Width(), Screen::Height());
    // Clearing is otherwise left to the cameras; without one the last picture would stay under the
    // interface.
    if (frame.cameras.empty()) {
        glClearColor(0.08f, 0.09f, 0.11f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const Camera* camera : frame.cameras) DrawCamera(*camera, frame);
    if (_overlay) DrawOverlay(frame);
    // The interface is left out of an object id picture, where every colour should stand for an
    // object.
    if (!_objectIds) DrawUi(ui);
    if (_overlay && _font) {
        UiDrawList counter;
        counter.font = _font;
        // The frame time is the current one, but the render time is that of the previous frame:
        // this frame's is known only at the end.
        std::string line = fmt::format("frame {:.1f} ms  render {:.1f} ms", _frameMs, _renderMs);
        float size = 18.0f;
        // Screen y runs up, so the line hangs from the top: on a screen 600 pixels high the box
        // reaches from 574 to 592.
        Rect box{{8, static_cast<float>(Screen::Height()) - 8 - size}, {400, size}};
        Vec2 extent = MeasureText(_font, line, size);
        UiDrawCommand back;
        // Four pixels of margin on each side of the measured text, hence 4 off the corner and 8 on
        // the size. It is pushed before the text so that it lies behind it.
        back.rect = {box.min - Vec2(4), extent + Vec2(8)};
        back.color = {0, 0, 0, 0.6f};
        counter.commands.push_back(back);
        UiDrawCommand text;
        text.kind = UiDrawCommand::Kind::Text;
        text.color = {1, 1, 0.6f, 1};
        TextLayoutSettings settings;
        settings.fontSize = size;
        settings.wrap = false;
        text.text = LayoutText(_font, line, box, settings);
        counter.commands.push_back(text);
        // DrawUi takes the atlas texture before it lays down quads, so the glyphs are asked for
        // first here too.
        for (const PlacedGlyph& g : text.text.glyphs) _font->Glyph(g.codepoint);
        DrawUi(counter);
    }
    // Waits for the GPU, so that the time taken below covers the drawing itself and not just the
    // handing over of commands.
    if (_finish) glFinish();
    _renderMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Fills in the camera, light and fog uniforms of a lit program that is already in use. It keeps
// the first directional light, the same one SunOf picks for shadows, and treats lights of any
// other type as point lights, up to kMaxPointLights in frame order; further ones are dropped.
void GlRenderBackend::SetLights(const RenderFrame& frame, const Camera& camera, GlProgram& lit) {
    const ShaderGlobals* globals = frame.globals;
    Color ambient =
        globals ? GlobalOr(globals->Colors(), RenderSettings::kAmbientColor, kDefaultAmbient)
                : kDefaultAmbient;
    // Without a sun the colour stays black, so this direction adds no light and only has to be a
    // valid one.
    Vec3 sunDirection{0, -1, 0}, sunColor{0};
    Vec4 pointPositions[gl_shaders::kMaxPointLights];
    Vec3 pointColors[gl_shaders::kMaxPointLights];
    int points = 0;
    bool sun = false;
    for (const Light* light : frame.lights) {
        Color c = light->GetColor();
        Vec3 color = Vec3(c.r, c.g, c.b) * light->Intensity();
        if (light->Type() == LightType::Directional) {
            if (sun) continue;
            sun = true;
            sunDirection = light->Owner().DrawnRotation() * kForward;
            sunColor = color;
        } else if (points < gl_shaders::kMaxPointLights) {
            // The range travels in w, so position and range take one array slot.
            pointPositions[points] = Vec4(light->Owner().DrawnPosition(), light->Range());
            pointColors[points] = color;
            ++points;
        }
    }
    lit.Set("uCameraPosition", camera.Owner().DrawnPosition());
    lit.Set("uAmbient", Vec3(ambient.r, ambient.g, ambient.b));
    lit.Set("uSunDirection", sunDirection);
    lit.Set("uSunColor", sunColor);
    lit.Set("uPointCount", points);
    // The arrays are filled only up to the count, so nothing is uploaded when there are no point
    // lights.
    if (points > 0) {
        // The vectors lie one after another in memory, so the address of the first float serves
        // for the whole array.
        glUniform4fv(lit.Location("uPointPositionRange"), points, &pointPositions[0].x);
        glUniform3fv(lit.Location("uPointColor"), points, &pointColors[0].x);
    }
    Color fog = globals ? GlobalOr(globals->Colors(), RenderSettings::kFogColor, Color{}) : Color{};
    float fogStart = globals ? globals->GetFloat(RenderSettings::kFogStart) : 0.0f;
    float fogEnd = globals ? globals->GetFloat(RenderSettings::kFogEnd) : 0.0f;
    lit.Set("uFogColor", Vec3(fog.r, fog.g, fog.b));
    lit.Set("uFogRange", Vec2(fogStart, fogEnd));
    lit.Set("uExposure", 1.0f);
}

void GlRenderBackend::DrawSky(const Camera& camera, const RenderFrame& frame) {
    const ShaderGlobals* globals = frame.globals;
    const Color top =
        globals ? GlobalOr(globals->Colors(), RenderSettings::kSkyTopColor, Color{0, 0, 0, 0})
                : Color{0, 0, 0, 0};
    // An alpha of 0 means no sky is set. A missing globals pointer gives that alpha too, so below
    // this line globals is not null.
    if (top.a <= 0) return;
    const Color horizon =
        GlobalOr(globals->Colors(), RenderSettings::kSkyHorizonColor, camera.BackgroundColor());
    // The sky neither tests nor writes depth, so whatever the camera draws afterwards covers it.
    // DrawCamera turns the test and the culling on again.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _sky->Use();
    // The inverse takes a point on the screen back to the world, from which the shader can tell
    // the direction it looks in.
    _sky->Set("uInverseViewProjection",
              glm::inverse(camera.ProjectionMatrix() * camera.DrawnViewMatrix()));
    _sky->Set("uTop", Vec3(top.r, top.g, top.b));
    _sky->Set("uHorizon", Vec3(horizon.r, horizon.g, horizon.b));
    glBindVertexArray(_emptyVertexArray);
    // No attributes are fed in, so the vertex shader has to place the three corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::DrawCamera(const Camera& camera, const RenderFrame& frame) {
    Color background = camera.BackgroundColor();
    switch (camera.ClearFlags()) {
        case CameraClearFlags::Color:
            // Black is the one background that ObjectIdColor never gives to an object.
            if (_objectIds) background = {0, 0, 0, 1};
            glClearColor(background.r, background.g, background.b, 1.0f);
            // glClear obeys the depth mask, so writing must be on or the depth buffer would keep
            // its old values.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // The sky is drawn straight after the clear and only for perspective cameras; an
            // orthographic one shows its plain background colour.
            if (!camera.Orthographic() && !_objectIds) DrawSky(camera, frame);
            break;
        case CameraClearFlags::DepthOnly:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // Everything is drawn where it stands between the last two fixed steps, the camera too.
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.DrawnViewMatrix();
    const SceneObject& eye = camera.Owner();
    const Vec3 eyePosition = eye.DrawnPosition();
    const Quat eyeRotation = eye.DrawnRotation();
    const Vec3 right = eyeRotation * kRight, up = eyeRotation * kUp;
    auto distanceTo = [&](Vec3 p) { return glm::distance(p, eyePosition); };
    // Pixels per world unit at one unit ahead (perspective) or anywhere (orthographic).
    const float pixelsPerUnit =
        static_cast<float>(Screen::Height()) * 0.5f /
        (camera.Orthographic() ? camera.OrthographicSize()
                               : std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
    const Vec3 forward = eyeRotation * kForward;
    // How big a mesh looks: the radius of its bounds on screen.
    auto PixelRadius = [&](const SceneObject& o, Vec3 position, float meshRadius) {
        Vec3 s = glm::abs(o.LossyScale());
        // The largest scale counts, so a mesh stretched along one axis is not taken for smaller
        // than it looks.
        float radius = meshRadius * std::max({s.x, s.y, s.z});
        if (camera.Orthographic()) return radius * pixelsPerUnit;
        float depth = glm::dot(position - eyePosition, forward);
        // At 60 degrees on a screen 1080 high a unit covers about 935 pixels one unit ahead, so a
        // radius of 0.5 at 100 units is 4.7 pixels and drawn coarse. At or behind the eye the huge
        // value keeps the full form.
        return depth > 1e-3f ? radius * pixelsPerUnit / depth : 1e9f;
    };

    // The opaque copies of one submesh, drawn in one call for the picture and one for the shadow
    // map.
    struct Group {
        GlMesh* mesh;
        GlMesh* shadowMesh;  // the coarse form where there is one: shadows need no detail
        size_t submesh;
        std::vector<MeshInstance> instances;
    };
    std::vector<Group> groups;
    // Holds indices, not pointers, because groups moves its elements as it grows.
    std::map<std::pair<GlMesh*, size_t>, size_t> groupOf;
    std::vector<Transparent> transparent;
    // The joints are uniforms, so two figures with different poses cannot share a draw; each keeps
    // its own entry.
    struct Skinned {
        GlMesh* mesh;
        GlMesh* shadowMesh;  // the coarse form where there is one
        size_t submesh;
        MeshInstance instance;
        const std::vector<Mat4>* joints;
    };
    std::vector<Skinned> skinned;
    // Trails and lines read the solid middle of the particle texture, so that the effects, sorted
    // among each other by distance, still draw in long runs of one texture.
    const GLuint solid = _textures->Sprite("Circle");

    for (const Renderer* renderer : frame.renderers) {
        const SceneObject& owner = renderer->Owner();
        if (!camera.DrawsLayer(owner.Layer())) continue;
        if (auto* skinnedRenderer = dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            MeshLibrary& library = MeshLibrary::Current();
            const MeshData* data = library.Find(skinnedRenderer->Mesh());
            // A renderer whose mesh the library does not know is skipped without an error.
            if (!data) continue;
            const MeshData* coarseData = library.FindCoarse(skinnedRenderer->Mesh());
            // The coarse form shares the skin; one that does not is not used.
            if (coarseData && (coarseData->skin.names != data->skin.names ||
                               coarseData->submeshes.size() != data->submeshes.size()))
                coarseData = nullptr;
            GlMesh* mesh = Mesh(*data);
            GlMesh* coarse = coarseData ? Mesh(*coarseData) : mesh;
            const Mat4 model = owner.DrawnLocalToWorld();
            // The last column of the matrix is the object's drawn position.
            const Vec3 position(model[3]);
            // The size is judged by the full mesh. Shadows use the coarse form at any distance, as
            // coarse is kept apart from mesh.
            if (PixelRadius(owner, position, mesh->Radius()) < kCoarseFigureBelowPixels)
                mesh = coarse;
            // Posed once a frame, however many cameras and passes draw it.
            auto [pose, added] = _poses.try_emplace(skinnedRenderer);
            if (added) {
                const auto posing = std::chrono::steady_clock::now();
                if (data->Skinned())
                    skinnedRenderer->SkinningMatrices(*data, pose->second);
                else
                    pose->second.assign(1, Mat4(1.0f));
                // Adds up the posing time of the whole frame over all cameras; Render sets it back
                // to zero.
                _poseMs += std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - posing)
                               .count();
            }
            // Data without a skin leaves joints null, which sends the copy to the instanced groups
            // further down.
            const std::vector<Mat4>* joints = data->Skinned() ? &pose->second : nullptr;
            for (size_t s = 0; s < mesh->SubmeshCount(); ++s) {
                size_t count = renderer->MaterialCount();
                // Submeshes beyond the last material reuse it: with two materials, three submeshes
                // get 0, 1 and 1. The count is tested first because count - 1 would wrap at zero.
                const Material* material =
                    count ? renderer->DrawnMaterial(std::min(s, count - 1)) : nullptr;
                MeshInstance instance = InstanceOf(model, material);
                // Replaces the material's colour, alpha included, so a see-through mesh also
                // appears solid in an object id picture.
                if (_objectIds) instance.color = ToVec(ObjectIdColor(RootOf(owner)));
                // Just under 1 so that a rounding error in the alpha does not push an opaque mesh
                // onto the slower sorted path.
                if (instance.color.a < 0.999f) {
                    transparent.push_back({distanceTo(position), mesh, s, instance, {}, joints});
                    continue;
                }
                if (!joints) {
                    // The size of groups is the index a new group is about to get. If the key
                    // exists, try_emplace leaves the stored index as it is.
                    auto [it, fresh] = groupOf.try_emplace({mesh, s}, groups.size());
                    if (fresh) groups.push_back({mesh, mesh, s, {}});
                    groups[it->second].instances.push_back(instance);
                    continue;
                }
                skinned.push_back({mesh, coarse, s, instance, joints});
            }
        } else if (auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer)) {
            MeshLibrary& library = MeshLibrary::Current();
            const MeshData* data = library.Find(meshRenderer->Mesh());
            if (!data) continue;
            GlMesh* mesh = Mesh(*data);
            const MeshData* coarseData = library.FindCoarse(meshRenderer->Mesh());
            GlMesh* coarse = coarseData ? Mesh(*coarseData) : mesh;
            const Mat4 model = owner.DrawnLocalToWorld();
            const Vec3 position(model[3]);
            // From here on the chosen form counts: its submeshes are walked, and full and coarse
            // copies of one mesh land in different groups.
            if (PixelRadius(owner, position, mesh->Radius()) < kCoarseBelowPixels) mesh = coarse;
            for (size_t s = 0; s < mesh->SubmeshCount(); ++s) {
                size_t count = renderer->MaterialCount();
                const Material* material =
                    count ? renderer->DrawnMaterial(std::min(s, count - 1)) : nullptr;
                MeshInstance instance = InstanceOf(model, material);
                if (_objectIds) instance.color = ToVec(ObjectIdColor(RootOf(owner)));
                if (instance.color.a < 0.999f) {
                    // See-through meshes are kept out of the groups, so they cast no shadow as
                    // well as being drawn later.
                    transparent.push_back({distanceTo(position), mesh, s, instance, {}});
                    continue;
                }
                auto [it, added] = groupOf.try_emplace({mesh, s}, groups.size());
                if (added) groups.push_back({mesh, coarse, s, {}});
                groups[it->second].instances.push_back(instance);
            }
        } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            Vec4 color = ToVec(Tint(sprite->GetColor(), MaterialColor(*sprite)));
            GLuint texture = _textures->Sprite(sprite->Sprite());
            const Mat4 model = owner.DrawnLocalToWorld();
            // The quad is built only once the list has been sorted. The function holds the
            // renderer's pointer, so it has to run within this frame.
            transparent.push_back(
                {distanceTo(Vec3(model[3])), nullptr, 0, {}, [this, sprite, model, color, texture] {
                     // A square one unit wide around the object's origin; the matrix gives it its
                     // size and turn.
                     Vec3 p[4] = {TransformPoint(model, {-0.5f, -0.5f, 0}),
                                  TransformPoint(model, {0.5f, -0.5f, 0}),
                                  TransformPoint(model, {0.5f, 0.5f, 0}),
                                  TransformPoint(model, {-0.5f, 0.5f, 0})};
                     // Unflipped, the bottom edge reads v = 1 because texture rows run from the
                     // top. Flipping swaps 0 and 1 on that axis only.
                     float u0 = sprite->FlipX() ? 1.0f : 0.0f, v0 = sprite->FlipY() ? 0.0f : 1.0f;
                     Vec2 uv[4] = {{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}};
                     _batch->Quad(texture, 0, p, uv, color);
                 }});
        } else if (auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            std::vector<Vec3> points;
            for (const TrailRenderer::Point& p : trail->Points()) points.push_back(p.position);
            const Vec3 end = owner.DrawnPosition();
            // The stored points may end short of the object, so an emitting trail gets the drawn
            // position as its last point, unless it is there already.
            if (trail->Emitting() && (points.empty() || points.back() != end))
                points.push_back(end);
            if (points.size() < 2) continue;
            Color tint = MaterialColor(*trail);
            // The points end at the object, so the trail's end colour belongs to the first point
            // and its start colour to the last.
            Vec4 tail = ToVec(Tint(trail->EndColor(), tint)),
                 head = ToVec(Tint(trail->StartColor(), tint));
            float width = trail->WidthMultiplier();
            // Sorted by the end at the object. The points are copied into the function because the
            // local list is gone before it runs.
            transparent.push_back({distanceTo(points.back()), nullptr, 0, {}, [=, this] {
                                       Ribbon(*_batch, solid, points, width, tail, head,
                                              eyePosition, right);
                                   }});
        } else if (auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            std::vector<Vec3> points = line->Positions();
            if (points.size() < 2) continue;
            if (!line->UseWorldSpace()) {
                const Mat4 model = owner.DrawnLocalToWorld();
                for (Vec3& p : points) p = TransformPoint(model, p);
            }
            Color tint = MaterialColor(*line);
            Vec4 first = ToVec(Tint(line->StartColor(), tint)),
                 last = ToVec(Tint(line->EndColor(), tint));
            float width = line->WidthMultiplier();
            // One distance has to stand for the whole line; halfway between its two ends is used,
            // whatever lies between them.
            Vec3 middle = (points.front() + points.back()) * 0.5f;
            transparent.push_back({distanceTo(middle), nullptr, 0, {}, [=, this] {
                                       Ribbon(*_batch, solid, points, width, first, last,
                                              eyePosition, right);
                                   }});
        }
    }

    for (const ParticleSprite& p : _particleSprites) {
        if (!camera.DrawsLayer(p.layer)) continue;
        transparent.push_back({distanceTo(p.position), nullptr, 0, {}, [this, p, solid, right, up] {
                                   // Along the camera's own right and up, so the square lies
                                   // parallel to the picture, whichever way the particle's object
                                   // is turned.
                                   Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
                                   Vec3 corners[4] = {p.position - r - u, p.position + r - u,
                                                      p.position + r + u, p.position - r + u};
                                   Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                                   _batch->Quad(solid, 0, corners, uv, ToVec(p.color));
                               }});
    }

    if (_font) {
        GLuint atlas = _textures->FontAtlas(*_font);
        for (const WorldText* text : frame.texts) {
            if (!camera.DrawsLayer(text->Owner().Layer()) || text->GetText().empty()) continue;
            Vec3 origin = text->Owner().DrawnPosition();
            // Asked for per camera, since the turn of a text may depend on who looks at it.
            Quat rotation = text->DrawRotation(camera);
            TextLayoutSettings settings;
            settings.fontSize = text->FontSize();
            settings.alignment = text->Alignment();
            settings.wrap = false;
            // Laid out in an empty rectangle without wrapping, so that the glyph positions serve
            // as offsets from the text's position.
            TextLayout layout = LayoutText(_font, text->GetText(), Rect{}, settings);
            Vec4 color = ToVec(text->GetColor());
            transparent.push_back({distanceTo(origin),
                                   nullptr,
                                   0,
                                   {},
                                   [this, layout, origin, rotation, color, atlas] {
                                       float size = layout.fontSize;
                                       for (const PlacedGlyph& g : layout.glyphs) {
                                           const Font::AtlasGlyph& a = _font->Glyph(g.codepoint);
                                           // A glyph without a width, such as a space may be, has
                                           // nothing to draw.
                                           if (a.size.x <= 0) continue;
                                           // The atlas gives offsets and sizes for a font size of
                                           // 1: an offset of 0.1 at size 18 is 1.8 units.
                                           Vec2 lo = g.pen + a.offset * size,
                                                hi = lo + a.size * size;
                                           Vec3 p[4] = {origin + rotation * Vec3(lo.x, lo.y, 0),
                                                        origin + rotation * Vec3(hi.x, lo.y, 0),
                                                        origin + rotation * Vec3(hi.x, hi.y, 0),
                                                        origin + rotation * Vec3(lo.x, hi.y, 0)};
                                           Vec2 uv[4];
                                           GlyphUvs(a, uv);
                                           _batch->Quad(atlas, kText, p, uv, color);
                                       }
                                   }});
        }
    }

    // Set anew for each camera, because the sky, the overlay and the interface leave the depth
    // test or the culling switched off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Stored triangles turn clockwise on screen when they face the camera (left-handed space).
    glFrontFace(GL_CW);
    // The sun's shadows over the stretch of ground the camera looks at, cast by opaque meshes.
    const ShaderGlobals* globals = frame.globals;
    const Light* sun = SunOf(frame);
    float shadowDistance = globals ? GlobalOr(globals->Floats(), RenderSettings::kShadowDistance,
                                              RenderSettings::kDefaultShadowDistance)
                                   : RenderSettings::kDefaultShadowDistance;
    float shadowStrength = globals ? GlobalOr(globals->Floats(), RenderSettings::kShadowStrength,
                                              RenderSettings::kDefaultShadowStrength)
                                   : RenderSettings::kDefaultShadowStrength;
    // A distance or strength of zero turns shadows off, as does an orthographic camera. With
    // nothing opaque to cast them the pass is skipped.
    bool shadows = sun && shadowDistance > 0 && shadowStrength > 0 && !camera.Orthographic() &&
                   (!groups.empty() || !skinned.empty());
    if (shadows) {
        float half = shadowDistance * 0.5f;
        // Centred half the distance ahead and reaching that far to each side: a distance of 60 is
        // aimed 30 ahead with a half size of 30.
        Mat4 lightClip =
            _shadows->Aim(sun->Owner().DrawnRotation(), eyePosition + forward * half, half);
        _shadows->Begin();
        // Back faces into the map: lit surfaces never shadow themselves.
        glCullFace(GL_FRONT);
        _depth->Use();
        _depth->Set("uViewProjection", lightClip);
        for (Group& g : groups) g.shadowMesh->Draw(g.submesh, g.instances);
        // Skinned figures need the other depth program, which moves their vertices by the joints,
        // so that shadows follow the pose.
        if (!skinned.empty()) {
            _depthSkinned->Use();
            _depthSkinned->Set("uViewProjection", lightClip);
            for (const Skinned& d : skinned) {
                SetJoints(*_depthSkinned, *d.joints);
                d.shadowMesh->Draw(d.submesh, {d.instance});
            }
        }
        _shadows->Finish(Screen::Width(), Screen::Height());
        // The lit pass shows front faces, so the culling has to be turned back before it.
        glCullFace(GL_BACK);
    }

    glActiveTexture(GL_TEXTURE1);
    // Bound even if this camera has no shadows; uShadowStrength is then 0.
    glBindTexture(GL_TEXTURE_2D, _shadows->Texture());
    const std::string lightMap = globals ? globals->GetTexture(kLightMapTex) : std::string();
    // The map counts as on only if the flag is exactly 1 and a texture is named.
    const bool lightMapped =
        globals && globals->GetFloat(kLightMapEnabled) == 1.0f && !lightMap.empty();
    const Vec4 lightMapST =
        globals ? GlobalOr(globals->Vectors(), kLightMapTexST, Vec4(1, 1, 0, 0)) : Vec4(1, 1, 0, 0);
    glActiveTexture(GL_TEXTURE0 + kLightMapUnit);
    // White keeps a texture on the unit when there is no light map.
    glBindTexture(GL_TEXTURE_2D, lightMapped ? _textures->Sprite(lightMap) : _textures->White());
    // Later texture binds go to the active unit. On unit 0 they leave the shadow map and the light
    // map alone.
    glActiveTexture(GL_TEXTURE0);
    // Both programs are set up for every camera, as see-through meshes may need either. The plain
    // one comes last so that it is in use for the groups drawn right after the loop.
    for (GlProgram* lit : {_litSkinned.get(), _lit.get()}) {
        lit->Use();
        lit->Set("uViewProjection", viewProjection);
        SetLights(frame, camera, *lit);
        lit->Set("uShadowMap", 1);
        lit->Set("uShadowMatrix", _shadows->ShadowMatrix());
        // Values above 1 are clamped here; the test for shadows has already ruled out zero and
        // less.
        lit->Set("uShadowStrength", shadows ? Clamp01(shadowStrength) : 0.0f);
        lit->Set("uShadowTexel", _shadows->Texel());
        lit->Set("uObjectIds", _objectIds ? 1 : 0);
        lit->Set("uLightMap", kLightMapUnit);
        lit->Set("uLightMapEnabled", lightMapped ? 1 : 0);
        lit->Set("uLightMapST", lightMapST);
    }
    for (Group& g : groups) g.mesh->Draw(g.submesh, g.instances);
    if (!skinned.empty()) {
        // The uniforms set in the loop above stay with the program, so only the joints change from
        // figure to figure.
        _litSkinned->Use();
        for (const Skinned& d : skinned) {
            SetJoints(*_litSkinned, *d.joints);
            d.mesh->Draw(d.submesh, {d.instance});
        }
    }

    // Blending would mix id colours into ones that belong to no object, so an id picture leaves
    // these items out.
    if (!_objectIds) DrawTransparent(camera, transparent, viewProjection);
}

Color GlRenderBackend::ObjectIdColor(const SceneObject& root) {
    // Well apart for neighbouring ids, never black (the background) and always opaque.
    uint64_t h = root.InstanceId() * 0x9E3779B97F4A7C15ull;
    // Folds high bits into the lower ones that the channels are cut from.
    h ^= h >> 29;
    auto channel = [&](int shift) {
        // One byte mapped to 0.25 to 1: a byte of 0 gives 0.25, 51 gives 0.4 and 255 gives 1.
        return (0.25f + 0.75f * static_cast<float>((h >> shift) & 255) / 255.0f);
    };
    return {channel(8), channel(24), channel(40), 1.0f};
}

void GlRenderBackend::DrawTransparent(const Camera&, std::vector<Transparent>& items,
                                      const Mat4& viewProjection) {
    if (items.empty()) return;
    // Stable, so that items at the same distance keep the order they were added in and do not
    // flicker between frames.
    std::stable_sort(items.begin(), items.end(), [](const Transparent& a, const Transparent& b) {
        return a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Opaque meshes still hide what lies behind them, since the depth test stays on, but
    // see-through items do not cut holes in each other.
    glDepthMask(GL_FALSE);
    // Quads and strips may face either way, and the back of a see-through mesh shows through its
    // front.
    glDisable(GL_CULL_FACE);
    // Draws the triangles gathered so far. With an empty batch it returns early, so meshes in a
    // row cause no extra program changes.
    auto flush = [&] {
        if (_batch->Empty()) return;
        _unlit->Use();
        _unlit->Set("uViewProjection", viewProjection);
        _batch->Flush(*_unlit);
    };
    for (Transparent& item : items) {
        if (item.mesh) {
            // The triangles gathered so far lie farther away than this mesh, so they must be drawn
            // before it.
            flush();
            GlProgram& lit = item.joints ? *_litSkinned : *_lit;
            lit.Use();
            if (item.joints) SetJoints(lit, *item.joints);
            item.mesh->Draw(item.submesh, {item.instance});
        } else {
            item.append();
        }
    }
    flush();
    // The mask also governs glClear, and the clear for a frame without cameras does not set it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Writes to the program in use, which must be the one given. The list needs at least one matrix,
// as the address of the first is taken; those past kMaxJoints are cut off.
void GlRenderBackend::SetJoints(GlProgram& program, const std::vector<Mat4>& joints) {
    const size_t count = std::min(joints.size(), MeshSkin::kMaxJoints);
    glUniformMatrix4fv(program.Location("uJoints"), static_cast<GLsizei>(count), GL_FALSE,
                       &joints[0][0][0]);
}

void GlRenderBackend::DrawOverlay(const RenderFrame& frame) {
    const Camera* camera = Camera::Main();
    // With no main camera the lines are seen through the first one drawn.
    if (!camera && !frame.cameras.empty()) camera = frame.cameras.front();
    if (!camera || _debugLines.empty()) return;
    const GLuint white = _textures->White();
    for (const DebugLine& line : _debugLines)
        _batch->Line(line.from, line.to, ToVec(line.color), white);
    // Debug lines show through whatever stands in front of them.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _unlit->Use();
    _unlit->Set("uViewProjection", camera->ProjectionMatrix() * camera->DrawnViewMatrix());
    _batch->Flush(*_unlit);
    glDisable(GL_BLEND);
}

void GlRenderBackend::DrawUi(const UiDrawList& list) {
    if (list.commands.empty()) return;
    const float width = static_cast<float>(Screen::Width()),
                height = static_cast<float>(Screen::Height());
    // Without a font the atlas is 0 and is not used, since text commands are skipped below.
    GLuint atlas = list.font ? _textures->FontAtlas(*list.font) : 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _unlit->Use();
    // One unit is one pixel, counted from the bottom-left corner, so the rectangles of the
    // commands go in unchanged.
    _unlit->Set("uViewProjection", glm::ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f));
    std::optional<Rect> clip;
    auto flush = [&] {
        if (_batch->Empty()) return;
        if (clip) {
            glEnable(GL_SCISSOR_TEST);
            // The corner is rounded down and the size up, so a width of 20.2 becomes 21. Negative
            // sizes become 0 because glScissor refuses them with an error.
            glScissor(static_cast<GLint>(std::floor(clip->min.x)),
                      static_cast<GLint>(std::floor(clip->min.y)),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, clip->size.x))),
                      static_cast<GLsizei>(std::ceil(std::max(0.0f, clip->size.y))));
        }
        _batch->Flush(*_unlit);
        // The scissor also limits glClear, so left on it would keep the next frame from clearing
        // the whole screen.
        glDisable(GL_SCISSOR_TEST);
    };
    for (const UiDrawCommand& c : list.commands) {
        // The clip applies to a whole flush. What was gathered under the old one has to be drawn
        // before it changes.
        if (c.clip != clip) {
            flush();
            clip = c.clip;
        }
        Vec4 color = ToVec(c.color);
        if (c.kind == UiDrawCommand::Kind::Text) {
            if (!list.font) continue;
            const TextLayout& text = c.text;
            float size = text.fontSize;
            for (const PlacedGlyph& g : text.glyphs) {
                // A span without a style of its own falls back to the command's colour.
                const TextLayout::Style* style =
                    g.span < text.styles.size() ? &text.styles[g.span] : nullptr;
                Vec4 tint = color;
                // The style's colour replaces the command's, but the command's alpha still
                // multiplies in, so coloured words fade along with the rest.
                if (style && style->color) tint = ToVec(*style->color) * Vec4(1, 1, 1, c.color.a);
                if (g.codepoint == kSpriteGlyph && style && !style->sprite.empty()) {
                    // An inline sprite: a square a line high, standing on the descent.
                    Vec2 lo{g.pen.x, g.pen.y + text.descent}, hi = lo + Vec2(size);
                    Vec3 p[4] = {
                        {lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
                    Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                    // An inline sprite keeps its own colours and takes only the alpha, unless its
                    // style names a colour.
                    _batch->Quad(_textures->Sprite(style->sprite), 0, p, uv,
                                 style->color ? tint : Vec4(1, 1, 1, c.color.a));
                    continue;
                }
                const Font::AtlasGlyph& a = list.font->Glyph(g.codepoint);
                if (a.size.x <= 0) continue;
                Vec2 lo = g.pen + a.offset * size, hi = lo + a.size * size;
                Vec3 p[4] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
                Vec2 uv[4];
                GlyphUvs(a, uv);
                _batch->Quad(atlas, kText, p, uv, tint);
            }
            continue;
        }
        GLuint texture = _textures->Sprite(c.sprite);
        Vec2 lo = c.rect.min, size = c.rect.size;
        float fill = c.fillAmount;
        // Only a partly filled image needs the fan; at 1 or more it falls through to the plain
        // quad at the end.
        if (c.imageType == ImageType::Filled && c.fillMethod == ImageFillMethod::Radial360 &&
            fill < 1.0f) {
            // Clockwise from the top, as a fan around the centre.
            Vec2 centre = c.rect.Center(), half = size * 0.5f;
            auto at = [&](float angle) {
                // Angle 0 points up and grows clockwise, hence sine for x and cosine for y.
                Vec2 d{std::sin(angle), std::cos(angle)};
                float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
                float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
                Vec2 p = centre + d * std::min(tx, ty);
                Vec2 uv = (p - lo) / size;
                return UnlitVertex{{p, 0}, {uv.x, 1 - uv.y}, color};
            };
            // A full turn has 96 steps of 3.75 degrees: a quarter takes 24, and small fills take
            // at least 4.
            int segments = std::max(4, static_cast<int>(std::ceil(96 * fill)));
            UnlitVertex middle{{centre, 0}, {0.5f, 0.5f}, color};
            float total = fill * 6.2831853f;
            for (int i = 0; i < segments; ++i)
                _batch->Triangle(texture, 0, middle, at(total * i / segments),
                                 at(total * (i + 1) / segments));
            continue;
        }
        if (c.imageType == ImageType::Sliced) {
            // Nine pieces: corners kept at their size, edges stretched one way, the middle both.
            // The sprite's outer quarter on each side is its border.
            const float border = std::min({16.0f, size.x * 0.5f, size.y * 0.5f});
            // A rectangle 100 by 20 gets a border of 10, so the columns start at 0, 10 and 90.
            // Both inner row edges fall on 10, which leaves the middle row without height.
            const float xs[4] = {lo.x, lo.x + border, lo.x + size.x - border, lo.x + size.x};
            const float ys[4] = {lo.y, lo.y + border, lo.y + size.y - border, lo.y + size.y};
            const float us[4] = {0, 0.25f, 0.75f, 1};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    Vec3 p[4] = {{xs[i], ys[j], 0},
                                 {xs[i + 1], ys[j], 0},
                                 {xs[i + 1], ys[j + 1], 0},
                                 {xs[i], ys[j + 1], 0}};
                    // Screen y runs up, sprite rows down.
                    Vec2 uv[4] = {{us[i], 1 - us[j]},
                                  {us[i + 1], 1 - us[j]},
                                  {us[i + 1], 1 - us[j + 1]},
                                  {us[i], 1 - us[j + 1]}};
                    _batch->Quad(texture, 0, p, uv, color);
                }
            continue;
        }
        Vec2 uvMax{1, 1};
        // The rectangle and the texture range shrink together, so the image is cut off and not
        // squeezed: 0.25 of 100 pixels shows the left 25.
        if (c.imageType == ImageType::Filled && c.fillMethod == ImageFillMethod::Horizontal) {
            size.x *= fill;
            uvMax.x = fill;
        }
        // Fills from the bottom up: at 0.25 the texture is read from v = 1 to 0.75, its lowest
        // quarter.
        if (c.imageType == ImageType::Filled && c.fillMethod == ImageFillMethod::Vertical) {
            size.y *= fill;
            uvMax.y = fill;
        }
        Vec2 hi = lo + size;
        Vec3 p[4] = {{lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}};
        // Sprite rows run from the top.
        Vec2 uv[4] = {{0, 1}, {uvMax.x, 1}, {uvMax.x, 1 - uvMax.y}, {0, 1 - uvMax.y}};
        _batch->Quad(texture, 0, p, uv, color);
    }
    // Draws what was gathered since the last change of clip.
    flush();
    glDisable(GL_BLEND);
}

// Returns the picture as RGBA bytes with the top row first, and the screen's size through the
// arguments.
std::vector<uint8_t> GlRenderBackend::ReadPixels(int& width, int& height) const {
    width = Screen::Width();
    height = Screen::Height();
    // Widened before multiplying, so that the product is not worked out in int.
    std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, which the stride below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The back buffer holds the finished picture only until the buffers are swapped, so the call
    // belongs between Render and the swap.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's first row is the bottom one.
    std::vector<uint8_t> flipped(rows.size());
    size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, row 0 of the result is row 2 of what GL returned.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<size_t>(height - 1 - y) * stride], stride,
                    &flipped[static_cast<size_t>(y) * stride]);
    return flipped;
}

}  // namespace engine
