#include "engine/physics/detail/contact_solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/layer_collision_matrix.h"

namespace engine::physics_detail {

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                   btPersistentManifold** manifolds, int numManifolds,
                                   btTypedConstraint** constraints, int numConstraints,
                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                   btDispatcher* dispatcher) {
    for (int m = 0; m < numManifolds; ++m) {
        btPersistentManifold& manifold = *manifolds[m];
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
