#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class Scene;

// A copy of a template (or of any object tree): every object and component is cloned through the
// field visitor, references inside the tree point at the copies, references outside are kept.
// The copy takes the original's active flag and is placed at a world pose, under parent if given,
// else at the root of scene (the active scene when null). Its components wake up only once the
// whole tree is built and placed.
SceneObject* Instantiate(const SceneObject& original, Vec3 position, Quat rotation,
                         SceneObject* parent = nullptr, Scene* scene = nullptr);
// Keeps the original's own pose, relative to the new parent or to the scene.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// Clones the tree into the dormant scene without placing it; the caller places it.
SceneObject* CloneDormant(const SceneObject& original);

}  // namespace engine
