#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {
World* g_world = nullptr;

struct DepthScope {
    int& depth;
    explicit DepthScope(int& d) : depth(d) { ++depth; }
    ~DepthScope() { --depth; }
};
}  // namespace

World::World() : _previous(g_world) {
    g_world = this;
    Time::Install(&_time);
    _dormant.reset(new Scene("Dormant", 0, true));
}

World::~World() {
    // Scenes go first so that their components can still reach the systems while going.
    while (!_scenes.empty()) DestroyScene(_scenes.back().get());
    if (_persistent) {
        for (auto& root : _persistent->_roots) MarkDestroying(*root);
        while (!_persistent->_roots.empty()) DestroyNow(*_persistent->_roots.back());
    }
    _persistent = nullptr;
    _persistentOwned.reset();
    _scenes.clear();
    _dormant.reset();
    _systems.clear();
    g_world = _previous;
    Time::Install(_previous ? &_previous->_time : nullptr);
}

World& World::Current() {
    if (!g_world) throw std::logic_error("No engine world exists");
    return *g_world;
}

bool World::HasCurrent() {
    return g_world != nullptr;
}

// --- Systems

template <class F>
void World::ForEachSystem(F&& f) {
    // A system made while the others step (a collider enabled by a contact) shifts the list.
    std::vector<System*> list;
    list.reserve(_systems.size());
    for (auto& s : _systems) list.push_back(s.get());
    for (System* s : list) f(*s);
}

void World::AddSystem(std::unique_ptr<System> system) {
    // After every system of the same or an earlier order: those of one order keep their arrival.
    auto at = std::upper_bound(
        _systems.begin(), _systems.end(), system->Order(),
        [](SystemOrder order, const std::unique_ptr<System>& s) { return order < s->Order(); });
    _systems.insert(at, std::move(system));
}

// --- Frames

void World::Step(double realDelta) {
    _loop.Advance(realDelta, *this);
}

void World::StepFrames(int frames) {
    ManualClock clock(_time.targetFrameRate > 0 ? _time.targetFrameRate : 60);
    for (int i = 0; i < frames; ++i) Step(clock.NextDelta());
}

void World::BeginFrame() {
    ForEachSystem([](System& s) { s.OnBeginFrame(); });
    FlushStarts();
}

void World::FixedStep() {
    ForEachSystem([](System& s) { s.OnBeginFixedStep(); });
    FlushStarts();
    Dispatch([](Component& c) { c.FixedUpdate(); });
    float step = static_cast<float>(_time.fixedStep);
    ForEachSystem([&](System& s) { s.OnFixedStep(step); });
    _routines.RunFixed();
    DestroyDue(true, static_cast<double>(_time.fixedStepCount));
    EndOfStep();
}

void World::Frame() {
    FlushStarts();
    Dispatch([](Component& c) { c.Update(); });
    _routines.RunFrame();
    Dispatch([](Component& c) { c.LateUpdate(); });
    float dt = static_cast<float>(_time.deltaTime);
    ForEachSystem([&](System& s) { s.OnFrame(dt); });
    DestroyDue(false, _time.time);
    EndOfStep();
}

void World::DestroyDue(bool fixed, double now) {
    if (_delayed.empty()) return;
    auto due = std::stable_partition(_delayed.begin(), _delayed.end(), [&](const Pending& p) {
        return p.fixed != fixed || p.due > now + 1e-9;
    });
    std::vector<Pending> ready(std::make_move_iterator(due),
                               std::make_move_iterator(_delayed.end()));
    _delayed.erase(due, _delayed.end());
    for (auto& p : ready)
        if (Object* o = p.target.Get()) Destroy(o);
}

void World::FlushStarts() {
    // What a fixed step made starts on the next fixed step, in the simulation's clock, whatever
    // frames come between; a paused game has no next step, so the frames start it then.
    const bool holdFixedBorn = !_time.inFixedStep && _time.scale > 0;
    std::vector<PendingStart> held;
    // Start may enable more components; they start in the same flush.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        const PendingStart entry = _startQueue[i];
        Component* c = entry.component.Get();
        if (!c || c->_started || !c->_live || c->_destroying) continue;
        if (entry.fixedBorn && holdFixedBorn) {
            held.push_back(entry);
            continue;
        }
        c->_started = true;
        c->Start();
    }
    _startQueue.swap(held);
}

namespace {
constexpr size_t kPrefetchAhead = 8;
}  // namespace

template <class F>
void World::Dispatch(F&& call) {
    {
        DepthScope depth(_dispatchDepth);
        // Components that become active during the pass first act in the next one.
        const size_t count = _live.size();
        for (size_t i = 0; i < count; ++i) {
            // Components lie wherever they were allocated: fetching a few ahead hides the wait
            // for memory behind the calls.
            if (i + kPrefetchAhead < count)
                if (const Component* next = _live[i + kPrefetchAhead]) __builtin_prefetch(next);
            Component* c = _live[i];
            if (c && c->_started && !c->_destroying) call(*c);
        }
    }
    Compact();
}

void World::Compact() {
    if (_dispatchDepth > 0 || _holes == 0) return;
    size_t out = 0;
    for (size_t i = 0; i < _live.size(); ++i) {
        if (!_live[i]) continue;
        _live[i]->_liveIndex = static_cast<int>(out);
        _live[out++] = _live[i];
    }
    _live.resize(out);
    _holes = 0;
}

static_assert(Component::kLiveKinds == 8);

void World::Activate(Component& c) {
    if (c._live) return;
    if (!c._awoken) {
        c._awoken = true;
        Ref<Component> self(&c);
        c.Awake();
        // Awake may have switched the object or itself off, or destroyed it (at once, even).
        if (!self || c._live) return;
        if (!c._enabled || c._destroying || !c._owner->IsLive()) {
            c.StopAllRoutines();
            return;
        }
    }
    c._live = true;
    c._liveIndex = static_cast<int>(_live.size());
    _live.push_back(&c);
    if (const int kind = c.LiveKind(); kind > 0 && kind < Component::kLiveKinds) {
        auto& list = _kinds[static_cast<size_t>(kind)];
        c._kindIndex = static_cast<int>(list.size());
        list.push_back(&c);
    }
    if (!c._started) _startQueue.push_back({Ref<Component>(&c), _time.inFixedStep});
    c.OnEnable();
}

void World::Wake(Component& c) {
    if (c._awoken || c._enabled || c._destroying || !c._owner->IsLive()) return;
    c._awoken = true;
    c.Awake();
}

void World::Deactivate(Component& c) {
    if (!c._live) return;
    c._live = false;
    _live[static_cast<size_t>(c._liveIndex)] = nullptr;
    c._liveIndex = -1;
    ++_holes;
    if (c._kindIndex >= 0) {
        // Swapped out: the lists keep no order.
        auto& list = _kinds[static_cast<size_t>(c.LiveKind())];
        Component* last = list.back();
        list[static_cast<size_t>(c._kindIndex)] = last;
        last->_kindIndex = c._kindIndex;
        list.pop_back();
        c._kindIndex = -1;
    }
    c.StopAllRoutines();
    c.OnDisable();
}

// --- Destruction

void World::MarkDestroying(SceneObject& object) {
    object._destroying = true;
    // Their routines stop with their updates, at once; the callbacks follow at the end of the step.
    for (auto& c : object._components) c->_destroying = true;
    for (size_t i = 0; i < object._components.size(); ++i) object._components[i]->StopAllRoutines();
    for (auto& child : object._children) MarkDestroying(*child);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        if (_time.inFixedStep) {
            const uint64_t due = _time.fixedStepCount + FixedStepsIn(delaySeconds, _time.fixedStep);
            _delayed.push_back({Ref<Object>(object), static_cast<double>(due), true});
        } else {
            _delayed.push_back({Ref<Object>(object), _time.time + delaySeconds, false});
        }
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->_destroying) return;
        MarkDestroying(*o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->_destroying) return;
        c->_destroying = true;
        c->StopAllRoutines();
    } else {
        throw std::invalid_argument("Destroy: assets are not destroyed at run time");
    }
    _destroyQueue.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        MarkDestroying(*o);
        DestroyNow(*o);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->_destroying = true;
        DestroyNow(*c);
    }
}

void World::EndOfStep() {
    while (!_destroyQueue.empty()) {
        std::vector<Ref<Object>> queue;
        queue.swap(_destroyQueue);
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                DestroyNow(*so);
            else
                DestroyNow(*static_cast<Component*>(o));
        }
    }
    while (!_unloading.empty()) {
        int handle = _unloading.back();
        _unloading.pop_back();
        if (Scene* scene = SceneByHandle(handle)) DestroyScene(scene);
    }
    Compact();
    ForEachSystem([&](System& s) { s.OnEndOfStep(); });
}

void World::DestroyNow(SceneObject& object) {
    // Every component is disabled before any is told it is destroyed, as a whole tree goes at
    // once. What the callbacks add to the tree (already awake) is swept up the same way.
    Ref<SceneObject> self(&object);
    for (;;) {
        std::vector<Ref<Component>> order;
        std::vector<SceneObject*> stack{&object};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            for (auto& c : o->_components)
                if (c->_live || c->_awoken) order.emplace_back(c.get());
            for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it)
                stack.push_back(it->get());
        }
        if (order.empty()) break;
        for (auto& ref : order)
            if (Component* c = ref.Get()) Deactivate(*c);
        for (auto& ref : order)
            if (Component* c = ref.Get(); c && c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
        if (!self) return;  // a callback destroyed it at once
    }
    std::unique_ptr<SceneObject> owned = object.Detach();
    owned.reset();
}

void World::DestroyNow(Component& component) {
    Ref<Component> self(&component);
    Deactivate(component);
    if (self && component._awoken) {
        component._awoken = false;
        component.OnDestroy();
    }
    if (!self) return;  // a callback took its object at once
    SceneObject* owner = component._owner;
    auto& list = owner->_components;
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

// --- Scenes

Scene* World::CreateScene(const std::string& name, bool running) {
    _scenes.push_back(std::unique_ptr<Scene>(new Scene(name, _nextSceneHandle++, !running)));
    Scene* scene = _scenes.back().get();
    scene->_loaded = running;
    if (!_active && running) _active = scene;
    return scene;
}

void World::StartScene(Scene* scene) {
    if (!scene || scene->IsRunning()) return;
    scene->_dormant = false;
    scene->_loaded = true;
    if (!_active) _active = scene;
    // Waking up may move a root elsewhere (kept across scenes): walk a snapshot.
    std::vector<Ref<SceneObject>> roots;
    for (auto& root : scene->_roots) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (root && root->_scene == scene) root->RefreshActivity();
}

void World::SetActiveScene(Scene* scene) {
    if (scene && scene->IsRunning() && scene != _persistent) _active = scene;
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* World::SceneByHandle(int handle) const {
    for (auto& s : _scenes)
        if (s->Handle() == handle) return s.get();
    if (_persistent && _persistent->Handle() == handle) return _persistent;
    return nullptr;
}

Scene* World::PersistentScene() {
    if (!_persistent) {
        // Lives outside the scene list: loading a scene in single mode never unloads it.
        _persistentOwned.reset(new Scene("KeepAcrossScenes", _nextSceneHandle++, false));
        _persistent = _persistentOwned.get();
    }
    return _persistent;
}

void World::MoveToScene(SceneObject* root, Scene* scene) {
    if (!root || !scene) return;
    if (root->_parent) throw std::invalid_argument("Only root objects move between scenes");
    if (root->_scene == scene) return;
    auto owned = root->Detach();
    root->AdoptInto(std::move(owned), nullptr, scene);
    // A root taken out of a scene being destroyed still goes.
    if (root->_destroying) _destroyQueue.emplace_back(root);
    root->RefreshActivity();
}

void World::KeepAcrossScenes(SceneObject* object) {
    if (object) MoveToScene(object->Root(), PersistentScene());
}

void World::DestroyScene(Scene* scene) {
    if (!scene) return;
    if (scene->_loaded) ForEachSystem([&](System& s) { s.OnSceneUnloading(*scene); });
    for (auto& root : scene->_roots) MarkDestroying(*root);
    while (!scene->_roots.empty()) DestroyNow(*scene->_roots.back());
    scene->_loaded = false;
    auto it =
        std::find_if(_scenes.begin(), _scenes.end(), [&](auto& s) { return s.get() == scene; });
    if (it == _scenes.end()) return;
    _scenes.erase(it);
    if (_active == scene) PassOnActiveScene();
}

void World::PassOnActiveScene() {
    // Never to a scene still being built or already on its way out.
    _active = nullptr;
    for (auto& s : _scenes)
        if (s->_loaded && s->IsRunning()) {
            _active = s.get();
            return;
        }
}

void World::UnloadScene(Scene* scene) {
    if (!scene || !scene->_loaded) return;
    ForEachSystem([&](System& s) { s.OnSceneUnloading(*scene); });
    scene->_loaded = false;
    for (auto& root : scene->_roots) Destroy(root.get());
    _unloading.push_back(scene->Handle());
    if (_active == scene) PassOnActiveScene();
}

void World::NotifySceneLoaded(Scene& scene) {
    ForEachSystem([&](System& s) { s.OnSceneLoaded(scene); });
}

// --- Application notifications

namespace {
template <class F>
void Broadcast(const std::vector<Component*>& live, F&& f) {
    const size_t count = live.size();
    for (size_t i = 0; i < count && i < live.size(); ++i)
        if (Component* c = live[i]; c && !c->IsDestroying()) f(*c);
}
}  // namespace

void World::NotifyPause(bool paused) {
    Broadcast(_live, [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::NotifyFocus(bool focused) {
    Broadcast(_live, [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::NotifyQuit() {
    Broadcast(_live, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
