#pragma once

#include <LinearMath/btTransform.h>

#include <vector>

namespace engine {
class SceneObject;
struct BodyState;
struct ColliderState;
}  // namespace engine

namespace engine::physics_detail {

// The object's world position and rotation (its scale goes into the shapes).
btTransform ObjectPose(const SceneObject& object);
// Where a collider's own collision object goes: its object's pose moved by the scaled centre.
btTransform OwnPose(const ColliderState& state);
// Where a compound part sits within its body.
btTransform PartPose(const ColliderState& part, const BodyState& body);

// The chain of parents, nearest first, to notice when an object moves in the hierarchy.
std::vector<const SceneObject*> Ancestry(const SceneObject& object);
bool SameAncestry(const SceneObject& object, const std::vector<const SceneObject*>& ancestry);

}  // namespace engine::physics_detail
