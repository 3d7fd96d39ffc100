#pragma once

#include <array>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"
#include "engine/routines/scheduler.h"
#include "engine/time/frame_loop.h"

namespace engine {

class Component;
class SceneObject;

// Everything that runs: the scenes, the time, the routines and the engine systems. One world is
// current at a time (the application's, or a test's); creating one makes it current.
class World : public FrameHandler {
public:
    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // One frame of the given real length: starts, fixed steps, update, late update, routines and
    // the end-of-step destruction.
    void Step(double realDelta);
    // Frames of the manual clock (1 / target frame rate each).
    void StepFrames(int frames);
    TimeState& TimeValues() { return _time; }
    FrameLoop& Loop() { return _loop; }
    RoutineScheduler& Routines() { return _routines; }

    // --- Scenes.
    // A scene made dormant stays inert until StartScene: loaders build into it first. Names need
    // not be unique (a scene may be loaded again beside itself); FindScene finds the first.
    Scene* CreateScene(const std::string& name, bool running = true);
    void StartScene(Scene* scene);
    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene* scene);
    Scene* FindScene(const std::string& name) const;
    Scene* SceneByHandle(int handle) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    // The scene of objects that survive scene changes.
    Scene* PersistentScene();
    // The same, without creating it.
    Scene* KeptScene() const { return _persistent; }
    // Where templates live: no updates, no messages, never saved into a running scene.
    Scene* DormantScene() { return _dormant.get(); }
    void MoveToScene(SceneObject* root, Scene* scene);
    void KeepAcrossScenes(SceneObject* object);
    // Destroys every object of the scene now and forgets the scene.
    void DestroyScene(Scene* scene);
    // The same at the end of the current step, so that a component of the scene may ask for it:
    // the scene stops counting as loaded and its objects stop receiving updates at once.
    void UnloadScene(Scene* scene);
    // Called by the scene loader when a scene has arrived; systems hear of it.
    void NotifySceneLoaded(Scene& scene);

    // --- Destruction: at the end of the current step (or after a delay of scaled seconds).
    // Destroys go in the order they were asked for, first asked first gone; one asked for by an
    // OnDestroy of that end of step goes after them, in the same end of step. A delay asked for
    // inside a fixed step counts fixed time and ends with a fixed step, as the simulation's
    // other delays do.
    void Destroy(Object* object, float delaySeconds = 0);
    void DestroyImmediate(Object* object);
    // The destroys waiting for their delay: f(target, due, counted in fixed steps).
    template <class F>
    void ForEachDelayedDestroy(F&& f) const {
        for (const Pending& p : _delayed)
            if (const Object* o = p.target.Get()) f(*o, p.due, p.fixed);
    }

    // --- Application notifications.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // --- Systems.
    template <class T>
    T* GetSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Systems are kept in their declared order (SystemOrder), whatever order they are made in.
    template <class T>
    T& EnsureSystem() {
        if (T* t = GetSystem<T>()) return *t;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(std::move(owned));
        return ref;
    }

    // Components receiving updates, in the order they became active.
    size_t LiveComponents() const { return _live.size() - _holes; }
    template <class F>
    void ForEachLive(F&& f) const {
        for (Component* c : _live)
            if (c) f(*c);
    }

    // The live components of one kind (Component::LiveKind), in no particular order.
    const std::vector<Component*>& LiveOfKind(int kind) const {
        return _kinds[static_cast<size_t>(kind)];
    }

    // The phases of Step, public for benchmarks and tools that drive one phase alone.
    void BeginFrame() override;
    void FixedStep() override;
    void Frame() override;

private:
    friend class SceneObject;
    friend class Component;

    void Activate(Component& c);
    // Awake alone, for a disabled component of a live object: it wakes with its object.
    void Wake(Component& c);
    void Deactivate(Component& c);
    void FlushStarts();
    template <class F>
    void Dispatch(F&& call);
    void Compact();
    void EndOfStep();
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void MarkDestroying(SceneObject& object);
    void PassOnActiveScene();
    void AddSystem(std::unique_ptr<System> system);
    template <class F>
    void ForEachSystem(F&& f);

    TimeState _time;
    FrameLoop _loop{_time};
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _dormant;
    Scene* _active = nullptr;
    Scene* _persistent = nullptr;
    std::unique_ptr<Scene> _persistentOwned;
    int _nextSceneHandle = 1;

    std::vector<Component*> _live;
    size_t _holes = 0;
    std::array<std::vector<Component*>, 8> _kinds;  // Component::kLiveKinds
    int _dispatchDepth = 0;
    struct PendingStart {
        Ref<Component> component;
        bool fixedBorn;  // made active inside a fixed step
    };
    std::vector<PendingStart> _startQueue;

    struct Pending {
        Ref<Object> target;
        double due;  // scaled time, or for a delay asked for in a fixed step its step count
        bool fixed;
    };
    void DestroyDue(bool fixed, double now);
    std::vector<Ref<Object>> _destroyQueue;
    std::vector<Pending> _delayed;
    std::vector<int> _unloading;  // scene handles
    std::vector<std::unique_ptr<System>> _systems;
    World* _previous = nullptr;
};

}  // namespace engine
