#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

#include "engine/physics/detail/pair_tracker.h"

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::physics_detail {

struct SimObject;

// Finds what one trigger overlaps. A pair counts when the layers collide, at least one side is
// on a Rigidbody and the two are not on the same one. Two triggers are paired from the one with
// the lower id only.
class TriggerScan : public btCollisionWorld::ContactResultCallback {
public:
    TriggerScan(const SimObject& trigger, const LayerCollisionMatrix& layers,
                std::vector<ColliderPair>& overlaps)
        : _trigger(trigger), _layers(layers), _overlaps(overlaps) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                             int part0, int index0, const btCollisionObjectWrapper* wrap1,
                             int part1, int index1) override;

private:
    const SimObject& _trigger;
    const LayerCollisionMatrix& _layers;
    std::vector<ColliderPair>& _overlaps;
};

}  // namespace engine::physics_detail
