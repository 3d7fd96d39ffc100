/*
 * Runs the scene tree: ownership, transforms, activity and the pose drawn between fixed steps. An
 * object is owned by its parent's child list or its scene's root list, and moves between them
 * through Detach and AdoptInto. Setters store local values and mark the subtree dirty; world poses
 * are rebuilt when read. Inside a fixed step the setters also keep the pose from before it, from
 * which the Drawn functions blend afterwards. RefreshActivity carries activity down the tree and
 * hands components to World, whose callbacks may change the tree meanwhile.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace engine {

// Counts as snapped in the current step, so an object made and placed inside a step is not drawn
// gliding in from its default pose.
SceneObject::SceneObject(std::string name, Scene* scene)
    : _snappedStep(Time::State().fixedStepCount), _scene(scene) {
    SetName(std::move(name));
}

SceneObject::~SceneObject() {
    // Children and components go with the object; handles to them read null from here on.
    _components.clear();
    _children.clear();
}

// Without a scene it goes to the active one, and without that to a new one. The scene owns the
// object; the returned pointer does not.
SceneObject* SceneObject::Create(std::string name, Scene* scene) {
    World& world = World::Current();
    if (!scene) scene = world.ActiveScene();
    if (!scene) scene = world.CreateScene("Scene");
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    SceneObject* raw = object.get();
    scene->_roots.push_back(std::move(object));
    // Comes after the object is in its list, so that its activity is worked out with its place in
    // the tree settled.
    raw->RefreshActivity();
    return raw;
}

// --- Transform

void SceneObject::MarkWorldDirty() {
    if (_worldDirty) return;  // descendants of a dirty object are dirty already
    _worldDirty = true;
    for (auto& child : _children) child->MarkWorldDirty();
}

// Cleans the ancestors first, so a clean object never has a dirty one above it. MarkWorldDirty
// relies on that when it stops at a dirty object.
void SceneObject::UpdateWorld() const {
    if (!_worldDirty) return;
    Mat4 local = TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        _parent->UpdateWorld();
        _localToWorld = _parent->_localToWorld * local;
        // Kept apart from the matrix, whose axes also carry scale; normalised so that rounding
        // does not build up down the chain.
        _worldRotation = glm::normalize(_parent->_worldRotation * _localRotation);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

void SceneObject::SetLocalPosition(Vec3 p) {
    // Must come before the assignment, as it saves the old value.
    const bool stepped = RecordStepStart();
    _localPosition = p;
    // Outside a step the start moves along, so the change shows at once. If a step moved x from 0
    // to 1 and frame code then sets 5, both ends are 5 and nothing is blended.
    if (!stepped) _stepStartPosition = p;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(Quat q) {
    const bool stepped = RecordStepStart();
    _localRotation = glm::normalize(q);
    if (!stepped) _stepStartRotation = _localRotation;
    MarkWorldDirty();
}

void SceneObject::SetLocalScale(Vec3 s) {
    const bool stepped = RecordStepStart();
    _localScale = s;
    if (!stepped) _stepStartScale = s;
    MarkWorldDirty();
}

Vec3 SceneObject::LocalEulerAngles() const {
    return ToEuler(_localRotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    UpdateWorld();
    return _localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat SceneObject::Rotation() const {
    UpdateWorld();
    return _worldRotation;
}

// Multiplies the scales axis by axis up the chain and ignores rotations, so it is approximate when
// a turned child sits under an unevenly scaled parent.
Vec3 SceneObject::LossyScale() const {
    return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 p) {
    // The parent's inverse turns the world point into the local one that is stored; a root's local
    // space is the world.
    SetLocalPosition(_parent ? engine::TransformPoint(_parent->WorldToLocal(), p) : p);
}

void SceneObject::SetRotation(Quat q) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void SceneObject::SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 SceneObject::EulerAngles() const {
    return ToEuler(Rotation());
}
Vec3 SceneObject::Forward() const {
    return Rotation() * kForward;
}
Vec3 SceneObject::Right() const {
    return Rotation() * kRight;
}
Vec3 SceneObject::Up() const {
    return Rotation() * kUp;
}

void SceneObject::SetForward(Vec3 forward) {
    // The current rotation is the fallback, so a zero-length direction leaves the object as it is.
    SetRotation(LookRotation(forward, kUp, Rotation()));
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    SetRotation(LookRotation(target - Position(), up, Rotation()));
}

Vec3 SceneObject::TransformPoint(Vec3 p) const {
    return engine::TransformPoint(LocalToWorld(), p);
}
Vec3 SceneObject::InverseTransformPoint(Vec3 p) const {
    return engine::TransformPoint(WorldToLocal(), p);
}
Vec3 SceneObject::TransformVector(Vec3 v) const {
    return engine::TransformVector(LocalToWorld(), v);
}
Vec3 SceneObject::InverseTransformVector(Vec3 v) const {
    return engine::TransformVector(WorldToLocal(), v);
}
Vec3 SceneObject::TransformDirection(Vec3 d) const {
    // Rotation alone, so the length is kept, where TransformVector also applies scale.
    return Rotation() * d;
}
Vec3 SceneObject::InverseTransformDirection(Vec3 d) const {
    return glm::inverse(Rotation()) * d;
}

// --- Drawn pose

bool SceneObject::RecordStepStart() {
    const TimeState& time = Time::State();
    if (!time.inFixedStep) return false;
    // Only the first change in a step saves the pose: with x going 0, 1, 3 in one step, the start
    // stays 0. All three parts are saved together, so a part that does not change blends between
    // equal values.
    if (_movedStep != time.fixedStepCount) {
        _movedStep = time.fixedStepCount;
        _stepStartPosition = _localPosition;
        _stepStartRotation = _localRotation;
        _stepStartScale = _localScale;
    }
    return true;
}

// Holds until the next fixed step: one taken inside a step holds for the rest of it, whatever moves
// the step still makes.
void SceneObject::Snap() {
    _snappedStep = Time::State().fixedStepCount;
}

// Children blend their own local poses, so snapping the top alone would leave them gliding.
void SceneObject::SnapPose() {
    Snap();
    for (auto& child : _children) child->SnapPose();
}

// True between steps, for an object that moved in the latest step and was not snapped in it. One
// that moved at count 7 stops blending when the count reaches 8, unless it moves again.
bool SceneObject::BlendsLastStep(const TimeState& time) const {
    return !time.inFixedStep && _movedStep == time.fixedStepCount &&
           _snappedStep != time.fixedStepCount;
}

// False means that neither this object nor an ancestor blends; out is then left alone and callers
// use the cached world pose. An object at rest under a blending parent still has to be worked out
// here.
bool SceneObject::DrawnWorld(const TimeState& time, Drawn& out) const {
    Drawn parent;
    const bool parentBlends = _parent && _parent->DrawnWorld(time, parent);
    const bool blends = BlendsLastStep(time);
    if (!blends && !parentBlends) return false;
    Vec3 position = _localPosition;
    Quat rotation = _localRotation;
    Vec3 scale = _localScale;
    if (blends) {
        const auto t = static_cast<float>(time.stepFraction);
        // With a start of 0, an end of 1 and a fraction of 0.25, it is drawn at 0.25.
        position = glm::mix(_stepStartPosition, position, t);
        // A step turns an object a few degrees, where Nlerp matches a slerp for a fraction of the
        // cost.
        rotation = Nlerp(_stepStartRotation, rotation, t);
        scale = glm::mix(_stepStartScale, scale, t);
    }
    const Mat4 local = TRS(position, rotation, scale);
    if (!_parent) {
        out = {local, rotation};
        return true;
    }
    // The parent's call filled nothing in when it returned false, so its ordinary pose is used.
    if (!parentBlends) parent = {_parent->LocalToWorld(), _parent->Rotation()};
    out = {parent.localToWorld * local, glm::normalize(parent.rotation * rotation)};
    return true;
}

Mat4 SceneObject::DrawnLocalToWorld() const {
    Drawn drawn;
    return DrawnWorld(Time::State(), drawn) ? drawn.localToWorld : LocalToWorld();
}

Vec3 SceneObject::DrawnPosition() const {
    Drawn drawn;
    return DrawnWorld(Time::State(), drawn) ? Vec3(drawn.localToWorld[3]) : Position();
}

Quat SceneObject::DrawnRotation() const {
    Drawn drawn;
    return DrawnWorld(Time::State(), drawn) ? drawn.rotation : Rotation();
}

Vec3 SceneObject::DrawnTransformPoint(Vec3 p) const {
    return engine::TransformPoint(DrawnLocalToWorld(), p);
}

// --- Hierarchy

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // The list that owns this object. Ownership passes to the caller, and letting the result go
    // destroys the object with its subtree.
    auto& list = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void SceneObject::AdoptInto(std::unique_ptr<SceneObject> self, SceneObject* parent, Scene* scene) {
    _parent = parent;
    // A parent's scene wins over the argument. This must come before the push below, which finds
    // the root list through _scene.
    SetSceneRecursive(parent ? parent->_scene : scene);
    (parent ? parent->_children : _scene->_roots).push_back(std::move(self));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // A cycle would cut the objects off from every list and make the walks up the parents endless.
    if (parent == this || (parent && parent->IsChildOf(this)))
        throw std::invalid_argument("SetParent: '" + Name() + "' cannot be its own ancestor");
    // World values are read before Detach clears the parent they depend on.
    Vec3 position = Position();
    Quat rotation = Rotation();
    Vec3 scale = LossyScale();
    Scene* scene = _scene;
    AdoptInto(Detach(), parent, scene);
    // Whatever joins an object on its way out goes with it, and never wakes up; whatever leaves
    // one on its way out still goes, on its own.
    World& world = World::Current();
    if (parent && parent->_destroying)
        world.MarkDestroying(*this);
    else if (_destroying)
        world._destroyQueue.emplace_back(this);
    if (keepWorldPose) {
        // World scale 2 under a parent of scale 4 needs a local 0.5. An axis where the parent's
        // scale is zero keeps the world value instead of dividing by it.
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        _localScale = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        // Cleared first, or the early return in MarkWorldDirty could skip the subtree.
        _worldDirty = false;
        MarkWorldDirty();
        SetPosition(position);
        SetRotation(rotation);
    } else {
        _worldDirty = false;
        MarkWorldDirty();
    }
    // Its pose before was in the old parent's space.
    Snap();
    // Last, because it can run callbacks, which should find the new parent and pose in place.
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    int from = SiblingIndex();
    // The index is the final place, counted with the object already taken out: moving A to 2 in A,
    // B, C, D gives B, C, A, D.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

// Takes one name off the path per level: "Arm/Hand" finds the child Arm, then Hand below it. The
// first match on a level is final, so a second Arm is not tried. An empty path gives the object
// itself, and inactive objects are found too.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (auto& child : current->_children)
            if (child->Name() == name && !child->_destroying) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// Looks at every level above, but an object is not its own child.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == ancestor) return true;
    return false;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + Name() : Name();
}

// --- Activity

Scene* SceneObject::GetScene() const {
    // An object in a dormant scene reports no scene, though _scene is set.
    return _scene && _scene->IsRunning() ? _scene : nullptr;
}

bool SceneObject::IsLive() const {
    return _activeInHierarchy && !_destroying && _scene && _scene->IsRunning();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Kept even under an inactive parent, and takes effect once the parent becomes active.
    _activeSelf = active;
    // Taken from a pool: drawn first where it is put, not on its way from where it was last.
    if (active) SnapPose();
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Reads the parent's stored result, so refreshing has to go from the top down.
    _activeInHierarchy = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    World& world = World::Current();
    // Callbacks may add components or children, change activity again or destroy the object at
    // once: index loops and a fresh look at the state for every component.
    Ref<SceneObject> self(this);
    // The handle is tested before the list is touched, since a callback may have destroyed this
    // object and its members with it.
    for (size_t i = 0; self && i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (IsLive() && c._enabled && !c._destroying)
            world.Activate(c);
        else if (IsLive() && !c._destroying)
            world.Wake(c);  // disabled: Awake alone
        else
            world.Deactivate(c);
    }
    // A child may be moved away while waking up: walk a snapshot, skip those gone elsewhere.
    if (!self || _children.empty()) return;
    std::vector<Ref<SceneObject>> children;
    for (auto& child : _children) children.emplace_back(child.get());
    // The handles skip children destroyed meanwhile, and the parent test skips those moved
    // elsewhere.
    for (auto& child : children)
        if (child && child->_parent == this) child->RefreshActivity();
}

// --- Components

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before any callback, as Awake may already ask for its owner.
    raw->_owner = this;
    _components.push_back(std::move(component));
    // On an object that is not live nothing runs yet; RefreshActivity wakes the component when the
    // object becomes active.
    if (IsLive()) {
        if (raw->_enabled)
            World::Current().Activate(*raw);
        else
            World::Current().Wake(*raw);  // disabled: Awake alone
    }
    return raw;
}

}  // namespace engine
