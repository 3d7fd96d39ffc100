/*
 * Supplies the rotation, angle and interpolation helpers that scene transforms are built on.
 * Angles come in and go out in degrees and are turned into radians just around the trigonometric
 * calls. Near-zero lengths are caught before divisions, and cosines are clamped before acos and
 * asin, where rounding just past 1 would give NaN.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kEpsilon = 1e-6f;

// The last test is for rounding: a tiny negative angle plus 360 can come out as exactly 360, which
// must read as 0. An ordinary case: -90 becomes 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), SafeNormalize(axis));
}

// The rightmost factor acts first, so this order must match the decomposition in ToEuler.
Quat Euler(Vec3 d) {
    return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

Vec3 ToEuler(Quat q) {
    // Decompose R = Ry * Rx * Rz; m[col][row] as GLM stores it.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Beyond this, about 89.2 degrees of pitch, both atan2 arguments shrink towards zero and yaw
    // and roll can no longer be told apart.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    return LookRotation(forward, up, kIdentity);
}

Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback) {
    // Squared lengths are compared with the squared epsilon, which saves the root.
    if (glm::dot(forward, forward) < kEpsilon * kEpsilon) return fallback;
    Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    if (glm::dot(x, x) < kEpsilon * kEpsilon) {
        // Looking straight along up: pick any perpendicular right.
        x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    }
    x = glm::normalize(x);
    // Recomputed from the other two axes, so the basis is orthogonal even when up was not
    // perpendicular to forward.
    Vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. A dot of 0.7071
    // is a half angle of 45 degrees, so the result is 90.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle < kEpsilon) return to;
    // The step as a share of the whole angle: 30 of 90 degrees is a third of the way, and the cap
    // at 1 prevents overshoot.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < kEpsilon) return 0;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)));
}

// Positive when the turn is right-handed about axis: from kForward to kRight about kUp is +90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    Vec3 d = to - from;
    float len = glm::length(d);
    if (len <= maxDistance || len < kEpsilon) return to;
    return from + d / len * maxDistance;
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    float n2 = glm::dot(normal, normal);
    if (n2 < kEpsilon) return v;
    // Dividing by the squared length lets normal have any length: (1, 2, 3) on the plane of (0, 2,
    // 0) gives (1, 0, 3).
    return v - normal * (glm::dot(v, normal) / n2);
}

Vec3 SafeNormalize(Vec3 v) {
    float len2 = glm::dot(v, v);
    if (len2 < kEpsilon * kEpsilon) return Vec3(0);
    return v / std::sqrt(len2);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

// From 350 to 10 the difference is -340, which becomes +20, the short way round.
float DeltaAngle(float current, float target) {
    // In (-180, 180]: half a turn either way counts as +180.
    float d = std::fmod(target - current, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, so
    // scale acts first, then rotation, then translation.
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace engine
