/*
 * Turns a camera's pose and lens settings into matrices, and converts points and rays between
 * world, viewport and screen. HalfExtents is the shared base: the projection and both point
 * conversions scale by it, so what is drawn and what is picked agree. Enabling and disabling adds
 * the camera to and removes it from the world's render system, which is also where the main camera
 * is looked up.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
// Keeps points on the camera plane finite instead of dividing by zero.
constexpr float kMinDepth = 1e-6f;

// The inverse of the pose: a point is first moved by -position, then turned back by the conjugate,
// which is the inverse only for a unit quaternion. An unturned camera at (0, 0, -10) sees the
// world's origin at z = 10.
Mat4 View(Vec3 position, Quat rotation) {
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}
}  // namespace

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    auto* system = World::Current().GetSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::SetCurrent(Camera* camera) {
    World::Current().EnsureSystem<RenderSystem>().SetCurrentCamera(camera);
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
}

bool Camera::DrawsLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Mat4 Camera::ViewMatrix() const {
    return View(Owner().Position(), Owner().Rotation());
}

Mat4 Camera::DrawnViewMatrix() const {
    return View(Owner().DrawnPosition(), Owner().DrawnRotation());
}

Mat4 Camera::ProjectionMatrix() const {
    Vec2 h = HalfExtents();
    if (_orthographic) return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, _nearClipPlane, _farClipPlane);
    // The extents are for one unit ahead, while the frustum wants them on the near plane: a half
    // height of 0.577 at 60 degrees becomes 0.173 at a near distance of 0.3.
    h *= _nearClipPlane;
    return glm::frustumLH_NO(-h.x, h.x, -h.y, h.y, _nearClipPlane, _farClipPlane);
}

Vec2 Camera::HalfExtents() const {
    // Loaded values skip the setter, so the field of view is kept in range here too.
    float fov = std::clamp(_fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    float halfHeight = _orthographic ? _orthographicSize : std::tan(glm::radians(fov) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 c = TransformPoint(ViewMatrix(), world);
    Vec2 extents = HalfExtents();
    if (!_orthographic) {
        // copysign keeps the side of the camera. Behind it the depth, and so the extents, are
        // negative, which mirrors the point; ViewportToWorldPoint multiplies by the same negative
        // z and so undoes it.
        float depth = std::abs(c.z) < kMinDepth ? std::copysign(kMinDepth, c.z) : c.z;
        extents *= depth;
    }
    Vec2 ndc = Vec2(c.x, c.y) / extents;
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, c.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    Vec2 ndc = Vec2(viewport.x, viewport.y) * 2.0f - 1.0f;
    Vec2 extents = HalfExtents();
    // In perspective a z of 0 brings every viewport point to the camera's own position.
    if (!_orthographic) extents *= viewport.z;
    Vec3 c{ndc.x * extents.x, ndc.y * extents.y, viewport.z};
    const SceneObject& o = Owner();
    return o.Position() + o.Rotation() * c;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()),
            v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                                 screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Vec3 origin = ViewportToWorldPoint({viewport, _nearClipPlane});
    // In perspective the ray runs from the eye through the point one unit ahead; the near-plane
    // origin lies on that same line. Orthographic rays are all parallel to the view.
    Vec3 direction =
        _orthographic ? Owner().Forward()
                      : SafeNormalize(ViewportToWorldPoint({viewport, 1.0f}) - Owner().Position());
    return {origin, direction};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(Screen::Width()),
                               screen.y / static_cast<float>(Screen::Height())});
}

void Camera::OnEnable() {
    World::Current().EnsureSystem<RenderSystem>().AddCamera(this);
}

void Camera::OnDisable() {
    // Only looks the system up, so that disabling a camera never creates one.
    if (auto* system = World::Current().GetSystem<RenderSystem>()) system->RemoveCamera(this);
}

}  // namespace engine
