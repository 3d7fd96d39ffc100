#pragma once

#include <vector>

#include "engine/physics/detail/overlap_scan.h"
#include "engine/physics/detail/pair_tracker.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class LayerCollisionMatrix;
}

namespace engine::physics_detail {

// Finds what one trigger overlaps. A pair counts when the layers collide, at least one side is
// on a Rigidbody and the two are not on the same one. Two triggers are paired from one side only:
// the one on a body where only one is (a small sensor scans less than the large zone it enters),
// else the one with the lower id. A trigger on no body therefore looks only for solid colliders
// of bodies, and need not look at all while no body has one on its layers (CanSkip).
class TriggerScan : public OverlapScan {
public:
    TriggerScan(btCollisionWorld& world, const SimObject& trigger,
                const LayerCollisionMatrix& layers, std::vector<ColliderPair>& overlaps);

    // No scan can find anything for a trigger on no body whose layers meet none of bodyLayers,
    // the layers of the bodies' solid colliders.
    static bool CanSkip(const SimObject& trigger, LayerMask bodyLayers);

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
