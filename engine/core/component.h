#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/routines/routine_owner.h"

namespace engine {

class SceneObject;
class World;

// A behaviour on a scene object. The engine calls, in this order: Awake once when it first becomes
// part of an active object of a running scene, OnEnable, Start before its first update (one made
// active inside a fixed step starts on the next fixed step, while the game runs), FixedUpdate
// every fixed step and Update and LateUpdate every frame while it is active and
// enabled, OnDisable, and OnDestroy when it goes (only if it was ever awoken). The application
// notifications reach every active, enabled component.
class Component : public Object, public RoutineOwner {
public:
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    SceneObject* OwnerPtr() const { return _owner; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in a running scene, and not being destroyed.
    bool IsActiveAndEnabled() const { return _live && !_destroying; }
    bool IsDestroying() const { return _destroying; }
    bool HasStarted() const { return _started; }

    // Shorthands for the owner's lookups.
    template <class T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Class name for logs and content; registered types report their registered name.
    virtual const char* TypeName() const;
    // The world's list of live components of one kind this one joins (0: none), so that a system
    // that wants one kind (say, everything drawn) finds it without walking every component.
    virtual int LiveKind() const { return 0; }
    static constexpr int kLiveKinds = 8;

protected:
    Component() = default;
    // From Awake on: an enabled component of an object that is live.
    bool CanRunRoutines() const override;
    void OnRoutineRefused() const override;

private:
    friend class SceneObject;
    friend class World;
    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable ran and OnDisable has not yet
    bool _destroying = false;
    int _liveIndex = -1;  // slot in the world's dispatch list
    int _kindIndex = -1;  // slot in the world's list of its kind
};

}  // namespace engine
