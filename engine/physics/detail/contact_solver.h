#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::physics_detail {

// Bullet's solver, with every contact point first checked against the collision matrix (a
// compound may hold colliders on several layers) and given the friction and bounce that the two
// colliders' materials combine to. The contacts are solved in a fixed order, by the ids of the two
// objects, not in the order Bullet's broadphase tree found them: objects that touch nothing (a
// light sensor) then never change how the others collide.
class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit ContactSolver(const LayerCollisionMatrix& layers) : _layers(layers) {}

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;

private:
    const LayerCollisionMatrix& _layers;
    // The manifolds with their keys, kept between steps.
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, btPersistentManifold*>> _order;
};

}  // namespace engine::physics_detail
