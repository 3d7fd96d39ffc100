/*
 * Rejects pairs before Bullet spends any narrow-phase work on them.
 */
#include "engine/physics/detail/pair_filter.h"

#include "engine/physics/detail/sim_state.h"

namespace engine::physics_detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                         btBroadphaseProxy* proxy1) const {
    const SimObject* a = SimOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const SimObject* b = SimOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return false;
    if (a->kind == SimObject::Kind::Trigger || b->kind == SimObject::Kind::Trigger) return false;
    if (!a->Dynamic() && !b->Dynamic()) return false;
    // Both sides must agree: group 1 with mask 2 against group 2 with mask 2 fails, since the
    // second mask lacks group 1.
    return (a->group & b->mask) != 0 && (b->group & a->mask) != 0;
}

}  // namespace engine::physics_detail
