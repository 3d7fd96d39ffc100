#include "engine/physics/detail/trigger_scan.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/layer_collision_matrix.h"

namespace engine::physics_detail {

bool TriggerScan::needsCollision(btBroadphaseProxy* proxy) const {
    const SimObject* other = SimOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!other || other == &_trigger) return false;
    if (other->kind == SimObject::Kind::Trigger &&
        other->colliders[0]->InstanceId() < _trigger.colliders[0]->InstanceId())
        return false;
    if (!_trigger.body && !other->body) return false;
    if (_trigger.body && _trigger.body == other->body) return false;
    return (_trigger.group & other->mask) != 0 && (other->group & _trigger.mask) != 0;
}

btScalar TriggerScan::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                                      int /*part0*/, int index0,
                                      const btCollisionObjectWrapper* wrap1, int /*part1*/,
                                      int index1) {
    if (point.getDistance() > 0) return 0;
    bool firstIsTrigger = wrap0->getCollisionObject() == _trigger.object;
    Collider* other = firstIsTrigger ? ColliderOf(wrap1->getCollisionObject(), index1)
                                     : ColliderOf(wrap0->getCollisionObject(), index0);
    Collider* self = _trigger.colliders[0];
    if (other && _layers.Collides(self->Owner().Layer(), other->Owner().Layer()))
        _overlaps.emplace_back(*self, *other);
    return 0;
}

}  // namespace engine::physics_detail
