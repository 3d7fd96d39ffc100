/*
 * Counts an object as dynamic only if it is a body whose Rigidbody is not kinematic.
 */
#include "engine/physics/detail/sim_state.h"

#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

bool SimObject::Dynamic() const {
    return kind == Kind::Body && body && !body->rigidbody->IsKinematic();
}

}  // namespace engine::physics_detail
