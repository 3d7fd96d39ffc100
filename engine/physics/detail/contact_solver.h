#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::physics_detail {

// Bullet's solver, with every contact point first checked against the collision matrix (a
// compound may hold colliders on several layers) and given the friction and bounce that the two
// colliders' materials combine to.
class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit ContactSolver(const LayerCollisionMatrix& layers) : _layers(layers) {}

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

private:
    const LayerCollisionMatrix& _layers;
};

}  // namespace engine::physics_detail
