#pragma once

#include <vector>

#include "engine/physics/detail/overlap_scan.h"
#include "engine/physics/detail/pair_tracker.h"

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::physics_detail {

// Finds what one trigger overlaps. A pair counts when the layers collide, at least one side is
// on a Rigidbody and the two are not on the same one. Two triggers are paired from the one with
// the lower id only.
class TriggerScan : public OverlapScan {
public:
    TriggerScan(btCollisionWorld& world, const SimObject& trigger,
                const LayerCollisionMatrix& layers, std::vector<ColliderPair>& overlaps);

protected:
    bool Accepts(const SimObject& other) const override;
    bool Accepts(const Collider& other) const override;
    void Found(Collider& other) override;

private:
    const SimObject& _trigger;
    const LayerCollisionMatrix& _layers;
    std::vector<ColliderPair>& _overlaps;
};

}  // namespace engine::physics_detail
