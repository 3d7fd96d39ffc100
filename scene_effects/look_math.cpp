/*
 * Blends vectors by line or by arc, guarding the cases where the plain formulas would divide by
 * zero or yield NaN.
 */
#include "scene_effects/look_math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace scene_effects {

using engine::Vec3;

Vec3 NormalizeOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

Vec3 LerpClamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * engine::Clamp01(t);
}

Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
    t = engine::Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f) return LerpClamped(a, b, t);
    const Vec3 da = a / la, db = b / lb;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(da, db), -1.0f, 1.0f));
    Vec3 axis = glm::cross(da, db);
    // A vanishing cross product means equal or opposite directions; the angle, near 0 or near pi,
    // tells which.
    if (glm::length(axis) < 1e-6f) {
        if (angle < 1.0f) return da * (la + (lb - la) * t);
        // Opposite: any axis across a will do; the one nearest to up keeps turns level.
        axis = glm::cross(da, std::abs(da.y) < 0.99f ? engine::kUp : engine::kRight);
    }
    const Vec3 direction = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
    return direction * (la + (lb - la) * t);
}

}  // namespace scene_effects
