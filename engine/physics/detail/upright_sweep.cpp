#include "engine/physics/detail/upright_sweep.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

// How far from vertical an axis may lean and still count as upright.
constexpr btScalar kUpright = 1 - 1e-6f;
constexpr btScalar kTiny = 1e-9f;

struct Vec2 {
    btScalar x, z;
};

Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.z - b.z};
}
btScalar Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.z * b.z;
}

// First t in [0, length] at which p + u t comes within radius of c; p starts outside.
bool RayCircle(Vec2 p, Vec2 u, btScalar length, Vec2 c, btScalar radius, btScalar& t) {
    const Vec2 m = p - c;
    const btScalar b = Dot(m, u);
    const btScalar k = Dot(m, m) - radius * radius;
    if (b > 0) return false;  // moving away
    const btScalar disc = b * b - k;
    if (disc < 0) return false;
    t = std::max(-b - std::sqrt(disc), btScalar(0));
    return t <= length;
}

// A target that the mover overlaps already: it stops the mover only when the move goes deeper.
SweepOutcome Touching(Vec2 away, Vec2 u, Vec2& normal) {
    if (Dot(away, u) >= 0) return SweepOutcome::Miss;
    normal = away;
    return SweepOutcome::Hit;
}

// Circle of radius r at p, moved along u, against the rectangle [-hx, hx] x [-hz, hz].
SweepOutcome CircleRectangle(Vec2 p, Vec2 u, btScalar length, btScalar hx, btScalar hz, btScalar r,
                             btScalar& t, Vec2& normal) {
    const Vec2 nearest{std::clamp(p.x, -hx, hx), std::clamp(p.z, -hz, hz)};
    const Vec2 gap = p - nearest;
    const btScalar gap2 = Dot(gap, gap);
    if (gap2 < r * r) {
        t = 0;
        if (gap2 > kTiny) {
            const btScalar g = std::sqrt(gap2);
            return Touching({gap.x / g, gap.z / g}, u, normal);
        }
        // The centre is inside: out through the nearest side.
        const bool alongX = hx - std::abs(p.x) < hz - std::abs(p.z);
        const Vec2 out = alongX ? Vec2{p.x < 0 ? btScalar(-1) : btScalar(1), 0}
                                : Vec2{0, p.z < 0 ? btScalar(-1) : btScalar(1)};
        return Touching(out, u, normal);
    }
    // The rectangle grown by r, then its rounded corners.
    const btScalar ex = hx + r, ez = hz + r;
    btScalar enter = 0, leave = length;
    int face = -1;
    const btScalar origin[2] = {p.x, p.z}, dir[2] = {u.x, u.z}, half[2] = {ex, ez};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(dir[i]) < kTiny) {
            if (std::abs(origin[i]) > half[i]) return SweepOutcome::Miss;
            continue;
        }
        btScalar t0 = (-half[i] - origin[i]) / dir[i];
        btScalar t1 = (half[i] - origin[i]) / dir[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            face = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return SweepOutcome::Miss;
    }
    const Vec2 at{p.x + u.x * enter, p.z + u.z * enter};
    if (std::abs(at.x) > hx && std::abs(at.z) > hz) {
        // A corner: the circle round it, which the path cannot pass by into a side.
        const Vec2 corner{at.x < 0 ? -hx : hx, at.z < 0 ? -hz : hz};
        if (!RayCircle(p, u, length, corner, r, t)) return SweepOutcome::Miss;
        const Vec2 touch{p.x + u.x * t - corner.x, p.z + u.z * t - corner.z};
        const btScalar n = std::sqrt(Dot(touch, touch));
        normal = n > kTiny ? Vec2{touch.x / n, touch.z / n} : Vec2{-u.x, -u.z};
        return SweepOutcome::Hit;
    }
    if (face < 0) return SweepOutcome::Miss;  // within reach of a side would have touched
    t = enter;
    normal = face == 0 ? Vec2{u.x > 0 ? btScalar(-1) : btScalar(1), 0}
                       : Vec2{0, u.z > 0 ? btScalar(-1) : btScalar(1)};
    return SweepOutcome::Hit;
}

SweepOutcome CircleCircle(Vec2 p, Vec2 u, btScalar length, Vec2 c, btScalar r, btScalar& t,
                          Vec2& normal) {
    const Vec2 away = p - c;
    const btScalar d2 = Dot(away, away);
    if (d2 < r * r) {
        t = 0;
        if (d2 <= kTiny) return SweepOutcome::Miss;  // the same centre: no way out to prefer
        const btScalar d = std::sqrt(d2);
        return Touching({away.x / d, away.z / d}, u, normal);
    }
    if (!RayCircle(p, u, length, c, r, t)) return SweepOutcome::Miss;
    const Vec2 touch{p.x + u.x * t - c.x, p.z + u.z * t - c.z};
    const btScalar n = std::sqrt(Dot(touch, touch));
    normal = {touch.x / n, touch.z / n};
    return SweepOutcome::Hit;
}

}  // namespace

bool AsUpright(const btCollisionShape& shape, const btTransform& pose, UprightShape& out) {
    out = UprightShape{};
    out.centre = pose.getOrigin();
    const btMatrix3x3& basis = pose.getBasis();
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            out.radius = static_cast<const btSphereShape&>(shape).getRadius();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            if (std::abs(basis[1][capsule.getUpAxis()]) < kUpright) return false;
            out.radius = capsule.getRadius();
            out.halfLength = capsule.getHalfHeight();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            if (std::abs(basis[1][1]) < kUpright) return false;
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            out.box = true;
            out.halfHeight = half.y();
            out.halfX = half.x();
            out.halfZ = half.z();
            out.axisX = basis.getColumn(0);
            out.axisZ = basis.getColumn(2);
            return true;
        }
        default:
            return false;
    }
}

SweepOutcome SweepUpright(const UprightShape& mover, const btVector3& direction, btScalar length,
                          const UprightShape& target, btScalar& distance, btVector3& normal) {
    // Vertical gap between the mover's axis and the target's core (its axis, or the box).
    const btScalar targetHalf = target.box ? target.halfHeight : target.halfLength;
    const btScalar rise = mover.centre.y() - target.centre.y();
    const btScalar dy = std::max(std::abs(rise) - mover.halfLength - targetHalf, btScalar(0));
    const btScalar reach = mover.radius + target.radius;
    if (dy >= reach) return SweepOutcome::Miss;
    // The reach left in the ground plane.
    const btScalar flatReach = std::sqrt(reach * reach - dy * dy);

    const btVector3 offset = mover.centre - target.centre;
    Vec2 flatNormal{0, 0};
    btScalar t = 0;
    SweepOutcome outcome;
    if (target.box) {
        const Vec2 p{offset.dot(target.axisX), offset.dot(target.axisZ)};
        const Vec2 u{direction.dot(target.axisX), direction.dot(target.axisZ)};
        Vec2 local{0, 0};
        outcome = CircleRectangle(p, u, length, target.halfX, target.halfZ, flatReach, t, local);
        const btVector3 world = target.axisX * local.x + target.axisZ * local.z;
        flatNormal = {world.x(), world.z()};
    } else {
        outcome = CircleCircle({offset.x(), offset.z()}, {direction.x(), direction.z()}, length,
                               {0, 0}, flatReach, t, flatNormal);
    }
    if (outcome == SweepOutcome::Miss) return outcome;
    distance = t;
    // Across the gap above or below, the contact normal leans by it.
    normal = btVector3(flatNormal.x * flatReach, rise > 0 ? dy : -dy, flatNormal.z * flatReach);
    normal.normalize();
    return SweepOutcome::Hit;
}

}  // namespace engine::physics_detail
