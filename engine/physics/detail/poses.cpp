/*
 * Works out the transforms under which colliders and bodies enter Bullet, and compares parent
 * chains. Scale stays out of the transforms and acts on a collider's centre offset.
 */
#include "engine/physics/detail/poses.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/sim_state.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

btTransform ObjectPose(const SceneObject& object) {
    return ToBt(object.Position(), object.Rotation());
}

btTransform OwnPose(const ColliderState& state) {
    const Collider& c = *state.collider;
    const SceneObject& o = c.Owner();
    Quat rotation = o.Rotation();
    return ToBt(o.Position() + rotation * (state.scale * c.Center()), rotation);
}

// With no rotations, a body at x = 10 and a part at x = 12 with offset (0, 1, 0) give (2, 1, 0).
// On a shared object the offset alone is enough.
btTransform PartPose(const ColliderState& part, const BodyState& body) {
    const SceneObject& bodyObject = body.rigidbody->Owner();
    const SceneObject& partObject = part.collider->Owner();
    Vec3 offset = part.scale * part.collider->Center();
    if (&bodyObject == &partObject) return ToBt(offset, kIdentity);
    Quat toBody = glm::inverse(bodyObject.Rotation());
    Quat rotation = toBody * partObject.Rotation();
    Vec3 position = toBody * (partObject.Position() - bodyObject.Position()) + rotation * offset;
    return ToBt(position, rotation);
}

std::vector<const SceneObject*> Ancestry(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) chain.push_back(p);
    return chain;
}

// Compares addresses without following the stored pointers. The final check catches a chain that
// has become shorter.
bool SameAncestry(const SceneObject& object, const std::vector<const SceneObject*>& ancestry) {
    size_t i = 0;
    for (const SceneObject* p = object.Parent(); p; p = p->Parent(), ++i)
        if (i == ancestry.size() || ancestry[i] != p) return false;
    return i == ancestry.size();
}

}  // namespace engine::physics_detail
