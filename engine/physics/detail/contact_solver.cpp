/*
 * Prepares Bullet's contacts before its own solver runs on them. The manifolds are sorted by the
 * ids of their two objects, then each point is either dropped or given its combined friction and
 * bounce. The base solver comes last, because it builds its constraints from the order and the
 * values left here.
 */
#include "engine/physics/detail/contact_solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {
namespace {

// A body goes by its Rigidbody's id, anything else by its first collider's; 0 stands for an object
// with neither.
uint64_t StableId(const btCollisionObject* object) {
    const SimObject* sim = SimOf(object);
    if (!sim) return 0;
    if (sim->kind == SimObject::Kind::Body && sim->body) return sim->body->rigidbody->InstanceId();
    return sim->colliders.empty() ? 0 : sim->colliders[0]->InstanceId();
}

// Smaller id first, so the key is the same whichever object Bullet made body 0: ids 9 and 4 give
// {4, 9}.
std::pair<uint64_t, uint64_t> PairKey(const btPersistentManifold* m) {
    const uint64_t a = StableId(m->getBody0()), b = StableId(m->getBody1());
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    _order.clear();
    for (int m = 0; m < numManifolds; ++m) _order.push_back({PairKey(manifolds[m]), manifolds[m]});
    // Stable, so manifolds with equal keys keep the order in which Bullet passed them.
    std::stable_sort(_order.begin(), _order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int m = 0; m < numManifolds; ++m) manifolds[m] = _order[static_cast<size_t>(m)].second;
    for (int m = 0; m < numManifolds; ++m) {
        btPersistentManifold& manifold = *manifolds[m];
        // Backwards, because removeContactPoint moves the last point into the gap. With four
        // points, removing 1 puts point 3 there, which has been handled already.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const Collider* a = ColliderOf(manifold.getBody0(), point.m_index0);
            const Collider* b = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!a || !b || !_layers.Collides(a->Owner().Layer(), b->Owner().Layer())) {
                manifold.removeContactPoint(i);
                continue;
            }
            const PhysicsMaterial& ma = a->SurfaceMaterial();
            const PhysicsMaterial& mb = b->SurfaceMaterial();
            // Overwrites the values that Bullet combined from the collision objects, which know
            // nothing of the materials of single colliders.
            point.m_combinedFriction = PhysicsMaterial::Combine(
                ma.Friction(), ma.FrictionCombine(), mb.Friction(), mb.FrictionCombine());
            point.m_combinedRestitution = PhysicsMaterial::Combine(
                ma.Bounciness(), ma.BounceCombine(), mb.Bounciness(), mb.BounceCombine());
        }
    }
    return btSequentialImpulseConstraintSolver::solveGroup(
        bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer,
        dispatcher);
}

}  // namespace engine::physics_detail
