#pragma once

namespace engine {

class Scene;
class SceneObject;

// An engine service stepped with the world (physics, navigation, audio). Systems run after the
// components of the same phase, in the order they were added.
class System {
public:
    virtual ~System() = default;
    // At the start of every frame, before fixed steps and updates (input settles here).
    virtual void OnBeginFrame() {}
    virtual void OnFixedStep(float /*step*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnEndOfStep() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
