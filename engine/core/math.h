#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Y up, +Z forward, +X right; metres; angles in degrees at the API.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline const Quat kIdentity{1, 0, 0, 0};

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
// Euler angles in degrees (each in [0, 360)) that Euler() turns back into q.
Vec3 ToEuler(Quat q);
Quat AngleAxis(float degrees, Vec3 axis);
// Rotation looking along forward with up as near to up as possible. A zero-length forward gives the
// identity; callers that must keep their current rotation use the overload with a fallback.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat LookRotation(Vec3 forward, Vec3 up, Quat fallback);
Quat Slerp(Quat a, Quat b, float t);
// The normalised linear blend, the short way round: near a slerp for small angles, and cheaper.
inline Quat Nlerp(Quat a, Quat b, float t) {
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}
// Rotates from towards to by at most maxDegrees.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
float Angle(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float MoveTowards(float from, float to, float maxDelta);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Unit vector, or zero for a (near) zero-length input: never NaN.
Vec3 SafeNormalize(Vec3 v);
float Clamp01(float v);
float InverseLerp(float a, float b, float v);
float Lerp(float a, float b, float t);
float DeltaAngle(float current, float target);

Mat4 TRS(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m * Vec4(p, 1.0f));
}
inline Vec3 TransformVector(const Mat4& m, Vec3 v) {
    return Vec3(m * Vec4(v, 0.0f));
}

}  // namespace engine
