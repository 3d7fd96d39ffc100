#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/reflect/enum_names.h"
#include "engine/render/render_kinds.h"

namespace engine {

enum class CameraClearFlags { Color, DepthOnly, Nothing };
constexpr std::array<EnumName<CameraClearFlags>, 3> EnumNames(CameraClearFlags) {
    return {{{CameraClearFlags::Color, "Color"},
             {CameraClearFlags::DepthOnly, "DepthOnly"},
             {CameraClearFlags::Nothing, "Nothing"}}};
}

// Looks along its object's forward axis (+Z), Y up, left-handed; the aspect is the screen's.
// Screen points are pixels from the bottom-left corner, viewport points 0..1 from there; in both
// z is the distance ahead of the camera along its view direction, negative behind it.
class Camera final : public Component {
public:
    int LiveKind() const override { return kRenderKindCamera; }
    static constexpr float kMinFieldOfView = 0.01f;
    static constexpr float kMaxFieldOfView = 179.0f;

    // The camera game code means by "the camera": the one made current with SetCurrent while it
    // is active and enabled, otherwise the earliest enabled camera flagged main. Null if none.
    static Camera* Main();
    static void SetCurrent(Camera* camera);

    // Vertical, in degrees, kept within [kMinFieldOfView, kMaxFieldOfView].
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Cameras draw in increasing depth, so the interface camera draws over the scene.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // One bit per object layer.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool DrawsLayer(int layer) const;
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    bool IsMainCamera() const { return _mainCamera; }
    void SetMainCamera(bool main) { _mainCamera = main; }

    float Aspect() const;
    // World to camera space (+Z ahead); the object's scale is ignored.
    Mat4 ViewMatrix() const;
    // The same from the pose the camera is drawn at this frame (see SceneObject::DrawnPosition):
    // what the renderer looks through. The points and rays below are the simulation's.
    Mat4 DrawnViewMatrix() const;
    // Camera space to clip space, depth -1..1.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_fieldOfView", _fieldOfView);
        v("_orthographic", _orthographic);
        v("_orthographicSize", _orthographicSize);
        v("_nearClipPlane", _nearClipPlane);
        v("_farClipPlane", _farClipPlane);
        v("_depth", _depth);
        v("_cullingMask", _cullingMask);
        v("_clearFlags", _clearFlags);
        v("_backgroundColor", _backgroundColor);
        v("_mainCamera", _mainCamera);
    }

private:
    // Half extents of the view at one unit ahead (perspective) or in world units (orthographic).
    Vec2 HalfExtents() const;

    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    CameraClearFlags _clearFlags = CameraClearFlags::Color;
    Color _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool _mainCamera = false;
};

}  // namespace engine
