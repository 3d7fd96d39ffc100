#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Scene;
struct TimeState;

// An object in a scene: a transform in a hierarchy, an active flag and components.
class SceneObject final : public Object {
public:
    // Creates a root object in the given scene (the active one when null).
    static SceneObject* Create(std::string name = "Object", Scene* scene = nullptr);
    ~SceneObject() override;

    // --- Transform: local values relative to the parent, world values in scene space.
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(Vec3 forward);
    void LookAt(Vec3 target, Vec3 up = kUp);
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(LocalRotation() * Euler(eulerDegrees)); }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    // Vectors are scaled and rotated; directions only rotated.
    Vec3 TransformVector(Vec3 v) const;
    Vec3 InverseTransformVector(Vec3 v) const;
    Vec3 TransformDirection(Vec3 d) const;
    Vec3 InverseTransformDirection(Vec3 d) const;

    // --- Drawn pose. The simulation moves objects on fixed steps and a frame falls between two:
    // the renderer draws an object that moved in the last step between where it stood before that
    // step and where it stands now, by the frame's fraction of a step, so that motion looks smooth
    // at any frame rate. Moves made between fixed steps are drawn as made. Drawing and other
    // presentation read these; the simulation only ever reads the pose above.
    Mat4 DrawnLocalToWorld() const;
    Vec3 DrawnPosition() const;
    Quat DrawnRotation() const;
    Vec3 DrawnTransformPoint(Vec3 p) const;
    // Draws the object and everything under it where they stand now, with no blend from where they
    // stood, until they next move: for warps. A new object, one made active and one given another
    // parent snap by themselves.
    void SnapPose();

    // --- Hierarchy.
    SceneObject* Parent() const { return _parent; }
    // Null parent makes it a root of its current scene. Keeping the world pose is the default.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t i) const { return _children[i].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    SceneObject* Root();
    // Finds a descendant by a relative path of names ("Arm/Hand").
    SceneObject* Find(std::string_view path) const;
    bool IsChildOf(const SceneObject* ancestor) const;
    // Names from the root down, joined with '/'.
    std::string Path() const;

    // --- Activity and membership.
    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and all its ancestors.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    // An object of presentation only (a playing sound), whose life follows the frames: the state
    // hash leaves it and its children out, as it leaves out presentation fields.
    bool Presentation() const { return _presentation; }
    void SetPresentation(bool presentation) { _presentation = presentation; }
    // The scene it belongs to, or null for a dormant template.
    Scene* GetScene() const;
    Scene* OwningScene() const { return _scene; }
    bool IsDestroying() const { return _destroying; }
    // Receives updates: active in a running scene and not being destroyed.
    bool IsLive() const;

    // --- Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::unique_ptr<Component>(new T(std::forward<A>(args)...))));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroying) out.push_back(t);
    }
    // Depth first, this object first, children in order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        GetComponents(out);
        for (auto& child : _children) child->GetComponentsInChildren(out, includeInactive);
    }
    // This object first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class World;
    friend class Component;
    SceneObject(std::string name, Scene* scene);
    void MarkWorldDirty();
    void UpdateWorld() const;
    void RefreshActivity();
    std::unique_ptr<SceneObject> Detach();
    void AdoptInto(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene);
    void SetSceneRecursive(Scene* scene);

    struct Drawn {
        Mat4 localToWorld;
        Quat rotation;
    };
    // Keeps the pose the fixed step started from at the object's first move in it; false outside
    // fixed steps.
    bool RecordStepStart();
    void Snap();
    bool BlendsLastStep(const TimeState& time) const;
    // False when neither the object nor an ancestor blends: the simulation's pose is drawn then.
    bool DrawnWorld(const TimeState& time, Drawn& out) const;

    static constexpr uint64_t kNoStep = UINT64_MAX;

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    mutable Mat4 _localToWorld{1};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable bool _worldDirty = true;
    // The local pose before the first move of fixed step _movedStep.
    Vec3 _stepStartPosition{0};
    Quat _stepStartRotation{1, 0, 0, 0};
    Vec3 _stepStartScale{1};
    uint64_t _movedStep = kNoStep;
    uint64_t _snappedStep = kNoStep;

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _presentation = false;
    int _layer = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

}  // namespace engine
