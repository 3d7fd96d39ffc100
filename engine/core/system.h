#pragma once

namespace engine {

class Scene;
class SceneObject;

// Where a system steps within each phase, after the components of that phase. The order is:
//   Content     assets (no stepping)
//   Input       the frame's touches settle before anything reads them
//   Scenes      loads and unloads scenes asked for, so what arrives is there for the rest
//   Physics     moves the bodies and sends contacts and triggers
//   Navigation  steps the agents from where physics left their objects, ending them on the mesh
//   Animation   poses follow what the simulation moved
//   Audio       sources follow their objects
//   Interface   the widget trees
//   Other       a system that declares no order
//   Render      gathers what is drawn, last, once everything has moved
// Systems of one order step in the order they were added.
enum class SystemOrder : int {
    Content = 0,
    Input = 50,
    Scenes = 100,
    Physics = 200,
    Navigation = 300,
    Animation = 400,
    Audio = 500,
    Interface = 600,
    Other = 700,
    Render = 800,
};

// An engine service stepped with the world (physics, navigation, audio).
class System {
public:
    virtual ~System() = default;
    virtual SystemOrder Order() const { return SystemOrder::Other; }
    // At the start of every frame, before fixed steps and updates (input settles here).
    virtual void OnBeginFrame() {}
    // At the start of every fixed step, before the fixed updates.
    virtual void OnBeginFixedStep() {}
    virtual void OnFixedStep(float /*step*/) {}
    virtual void OnFrame(float /*deltaTime*/) {}
    virtual void OnEndOfStep() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
