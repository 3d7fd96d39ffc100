/*
 * Solves ray hits on spheres, boxes and capsules in closed form. RayVsPrimitive moves the ray into
 * the shape's frame, picks the solver by shape type and turns the normal back into world space.
 * The solvers rely on a unit direction, so their t is a distance, and they refuse rays that start
 * inside or on the surface.
 */
#include "engine/physics/detail/ray_primitives.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {
namespace {

constexpr btScalar kParallel = 1e-9f;

// In the shape's frame, t along the ray of the first surface crossing within [0, length].
bool RaySphere(const btVector3& o, const btVector3& d, btScalar length, btScalar radius,
               btScalar& t) {
    // The quadratic for a unit direction. From (-5, 0, 0) along +x at radius 1: b = -5, c = 24,
    // disc = 1, so t = 4.
    btScalar b = o.dot(d);
    btScalar c = o.length2() - radius * radius;
    if (c <= 0) return false;  // starts inside
    btScalar disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    // A sphere behind the start gives a negative t.
    return t >= 0 && t <= length;
}

// Narrows the ray to the stretch inside all three pairs of faces: the latest entry and the
// earliest exit. From (-5, 0, 0) along +x at a box of half size 1, enter is 4, leave is 6 and the
// normal is -x.
bool RayBox(const btVector3& o, const btVector3& d, btScalar length, const btVector3& half,
            btScalar& t, btVector3& normal) {
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int face = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        inside = inside && std::abs(o[i]) <= half[i];
        // Parallel to this pair of faces, the ray is either outside them for good or not limited
        // by them; dividing by d would blow up.
        if (std::abs(d[i]) < kParallel) {
            if (std::abs(o[i]) > half[i]) return false;
            continue;
        }
        btScalar t0 = (-half[i] - o[i]) / d[i];
        btScalar t1 = (half[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            face = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    if (inside || face < 0 || enter < 0 || enter > length) return false;
    t = enter;
    normal.setZero();
    // The face that was entered looks against the ray.
    normal[face] = d[face] > 0 ? btScalar(-1) : btScalar(1);
    return true;
}

bool RayCapsule(const btVector3& o, const btVector3& d, btScalar length, btScalar radius,
                btScalar halfHeight, int axis, btScalar& t, btVector3& normal) {
    // Inside when the segment between the cap centres is within the radius.
    btVector3 nearest(0, 0, 0);
    nearest[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
    if ((o - nearest).length2() <= radius * radius) return false;

    bool found = false;
    btScalar best = BT_LARGE_FLOAT;
    // The side: an infinite cylinder, kept where it lies between the caps.
    btVector3 oa = o, da = d;
    oa[axis] = 0;
    da[axis] = 0;
    // The direction without its axis part is no longer unit length, so a stays in the quadratic.
    // It is not normalised, which keeps s a distance along the full ray.
    btScalar a = da.length2();
    // A ray along the axis cannot cross the side from outside, so only the caps remain.
    if (a > kParallel) {
        btScalar b = oa.dot(da);
        btScalar c = oa.length2() - radius * radius;
        btScalar disc = b * b - a * c;
        if (disc >= 0) {
            btScalar s = (-b - std::sqrt(disc)) / a;
            // A crossing beyond the cap centres is not on the capsule's side; the spheres below
            // cover those ends.
            btScalar along = o[axis] + s * d[axis];
            if (s >= 0 && s <= length && std::abs(along) <= halfHeight) {
                best = s;
                normal = (oa + da * s) / radius;
                found = true;
            }
        }
    }
    // The caps: the first crossing of the union is the first crossing of any part.
    for (btScalar side : {btScalar(-1), btScalar(1)}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = side * halfHeight;
        btScalar s;
        // Whole spheres are tested, including the halves within the cylinder. Starts inside them
        // were ruled out above, and a crossing later than the best so far is dropped.
        if (RaySphere(o - centre, d, length, radius, s) && s < best) {
            best = s;
            normal = (o + d * s - centre) / radius;
            found = true;
        }
    }
    t = best;
    return found;
}

}  // namespace

RayOutcome RayVsPrimitive(const btCollisionShape& shape, const btTransform& pose,
                          const btVector3& from, const btVector3& direction, btScalar length,
                          PrimitiveHit& hit) {
    const btMatrix3x3& basis = pose.getBasis();
    // The pose has no scale, so distances in the shape's frame equal world distances.
    btVector3 o = pose.invXform(from);
    btVector3 d = basis.transpose() * direction;
    btScalar t = 0;
    btVector3 normal(0, 0, 0);
    bool found = false;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
            found = RaySphere(o, d, length, radius, t);
            if (found) normal = (o + d * t) / radius;
            break;
        }
        case BOX_SHAPE_PROXYTYPE:
            found =
                RayBox(o, d, length,
                       static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), t, normal);
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            found = RayCapsule(o, d, length, capsule.getRadius(), capsule.getHalfHeight(),
                               capsule.getUpAxis(), t, normal);
            break;
        }
        default:
            // Leaves hit untouched, so the caller can tell an unsupported shape from a miss.
            return RayOutcome::NotPrimitive;
    }
    if (!found) return RayOutcome::Miss;
    hit.distance = t;
    hit.normal = (basis * normal).normalized();
    return RayOutcome::Hit;
}

}  // namespace engine::physics_detail
