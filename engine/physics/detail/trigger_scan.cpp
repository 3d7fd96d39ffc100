/*
 * Decides which overlaps of one trigger count and records them with the trigger first in each
 * pair. Whole objects are filtered by body, pairing side and layer masks, single colliders by the
 * layer matrix.
 */
#include "engine/physics/detail/trigger_scan.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/layer_collision_matrix.h"

namespace engine::physics_detail {

TriggerScan::TriggerScan(btCollisionWorld& world, const SimObject& trigger,
                         const LayerCollisionMatrix& layers, std::vector<ColliderPair>& overlaps)
    : OverlapScan(world, *trigger.object),
      _trigger(trigger),
      _layers(layers),
      _overlaps(overlaps) {}

bool TriggerScan::CanSkip(const SimObject& trigger, LayerMask bodyLayers) {
    return !trigger.body && (trigger.mask & bodyLayers) == 0;
}

bool TriggerScan::Accepts(const SimObject& other) const {
    if (&other == &_trigger) return false;
    if (!_trigger.body && !other.body) return false;
    if (other.kind == SimObject::Kind::Trigger) {
        if (!_trigger.body) return false;  // the other, on a body, scans for this one
        // With both triggers on bodies, ids 3 and 7 are paired once: the scan of 7 rejects 3,
        // while the scan of 3 keeps 7.
        if (other.body && other.colliders[0]->InstanceId() < _trigger.colliders[0]->InstanceId())
            return false;
    }
    if (_trigger.body && _trigger.body == other.body) return false;
    // A body's masks combine the layers of all its colliders, so passing here does not mean that
    // each of them collides with the trigger; the collider overload checks that.
    return (_trigger.group & other.mask) != 0 && (other.group & _trigger.mask) != 0;
}

bool TriggerScan::Accepts(const Collider& other) const {
    return _layers.Collides(_trigger.colliders[0]->Owner().Layer(), other.Owner().Layer());
}

void TriggerScan::Found(Collider& other) {
    _overlaps.emplace_back(*_trigger.colliders[0], other);
}

}  // namespace engine::physics_detail
