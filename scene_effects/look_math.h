#pragma once

#include "engine/core/math.h"

namespace scene_effects {

// v over its length when that exceeds 1e-5, else the zero vector.
engine::Vec3 NormalizeOrZero(engine::Vec3 v);
// a + (b - a) t with t clamped to [0, 1].
engine::Vec3 LerpClamped(engine::Vec3 a, engine::Vec3 b, float t);
// Turns the direction of a toward that of b by the fraction t (clamped to [0, 1]) of the angle
// between them while the length goes linearly from |a| to |b|. Opposite directions turn about
// an axis across a; a zero vector has no direction, so it is met along a straight line.
engine::Vec3 SlerpVector(engine::Vec3 a, engine::Vec3 b, float t);

}  // namespace scene_effects
