/*
 * Turns scene files of the content into running scenes and carries out queued unloads. Advance
 * holds the whole path in three stages: parse the file and create the scene, build its root
 * objects and read their fields, then start it. LoadScene passes a local SceneLoad through all of
 * them in one call, while LoadSceneAsync queues one that OnFrame moves on by at most one stage a
 * frame, oldest first. The problems of a load join the manager's own list when it fails or just
 * before it starts.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/assets/json_file.h"
#include "engine/assets/object_reader.h"
#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Kept as an int in SceneLoad::_stage, whose initial 0 has to stay the parse stage.
enum Stage { kParse = 0, kBuild = 1, kStart = 2 };
}

SceneManager& SceneManager::Current() {
    return World::Current().EnsureSystem<SceneManager>();
}

SceneManager::~SceneManager() = default;

// Reads nothing yet, so an unknown name shows up later, through the returned load. The queue
// shares ownership: dropping the result does not cancel the load.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->_name = name;
    load->_mode = mode;
    _loads.push_back(load);
    return load;
}

// Bypasses the queue, so it finishes ahead of asynchronous loads still waiting.
Scene* SceneManager::LoadScene(const std::string& name, LoadMode mode) {
    SceneLoad load;
    load._name = name;
    load._mode = mode;
    Advance(load, true);
    return load.GetScene();
}

void SceneManager::OnFrame(float) {
    // Loads run one after another, as they were asked for.
    if (!_loads.empty()) {
        // A copy of the pointer, not a reference into _loads: starting a scene can run code that
        // queues another load and so moves the vector's elements. New loads go to the back, so the
        // front is still this one when it is erased.
        auto load = _loads.front();
        Advance(*load, false);
        if (load->IsDone()) _loads.erase(_loads.begin());
    }
    World& world = World::Current();
    for (auto& unload : _unloads) {
        // Looked up by handle because the scene may have gone since the request; the unload then
        // counts as done all the same.
        if (Scene* scene = world.SceneByHandle(unload->_handle)) world.UnloadScene(scene);
        unload->_done = true;
    }
    _unloads.clear();
}

// Must not be called again for a finished load, whose _json has been released; OnFrame drops a
// load as soon as it is done.
void SceneManager::Advance(SceneLoad& load, bool allAtOnce) {
    World& world = World::Current();
    Content& content = Content::Current();
    auto fail = [&](const std::string& message) {
        load._error = message;
        load._done = true;
        LogError("Scene '{}' cannot be loaded: {}", Excerpt(load._name), message);
        // The message is filed under the scene's name only when no detailed problems were
        // collected, so one failure is not listed twice.
        if (load._problems.Empty())
            _problems.Add({load._name, "", "", message});
        else
            _problems.Append(load._problems);
        if (load._scene) world.DestroyScene(load._scene);
        load._scene = nullptr;
    };

    if (load._stage == kParse) {
        std::string path = content.ScenePath(load._name);
        if (path.empty()) return fail("no such scene in the content");
        auto json = ReadJsonFile(content.Directory() / path, path, load._problems);
        if (!json) return fail(load._problems.Summary());
        // The end iterator stands for both a root that is not an object and a missing "objects"
        // key.
        auto objects = json->is_object() ? json->find("objects") : json->end();
        if (objects == json->end() || !objects->is_array())
            return fail(path + ": a scene needs an \"objects\" array");
        load._json = std::make_shared<Json>(std::move(*json));
        load._scene = world.CreateScene(load._name, false);
        load._scene->SetPath(path);
        load._reader = std::make_unique<ObjectReader>(path, &content, load._problems);
        load._stage = kBuild;
        if (!allAtOnce) return;
    }

    // Fetched anew on every call, since a load resumes here in later frames; _json therefore has
    // to live until the scene has started.
    const Json& objects = (*static_cast<Json*>(load._json.get()))["objects"];
    if (load._stage == kBuild) {
        // With 70 roots and 32 per frame the build ends at 32, 64 and 70, with progress near 0.41,
        // 0.82 and 0.9. Parsing and starting take a frame each, five in all.
        size_t end =
            allAtOnce ? objects.size() : std::min(objects.size(), load._next + rootsPerFrame);
        for (; load._next < end; ++load._next)
            load._reader->Create(objects[load._next], load._scene);
        load._progress = objects.empty() ? 0.9f
                                         : 0.9f * static_cast<float>(load._next) /
                                               static_cast<float>(objects.size());
        if (load._next < objects.size()) return;
        // Fields wait until every root has been created, which may be several frames after the
        // first.
        load._reader->ReadFields();
        load._stage = kStart;
        if (!allAtOnce) return;
    }

    // Problems that got this far do not stop the load: they are reported and the scene still
    // starts.
    for (auto& problem : load._problems.All()) LogError("{}", problem.Describe());
    _problems.Append(load._problems);
    if (load._mode == LoadMode::Single) {
        // Collected first, so that unloading cannot disturb the walk over the world's scene list.
        std::vector<Scene*> others;
        for (auto& s : world.Scenes())
            if (s.get() != load._scene) others.push_back(s.get());
        for (Scene* s : others) world.UnloadScene(s);
    }
    world.StartScene(load._scene);
    // An additive scene becomes active only when no other is. This precedes the notification, so
    // listeners already find the active scene settled, though GetScene() on the load stays null
    // until _done is set below.
    if (load._mode == LoadMode::Single || !world.ActiveScene()) world.SetActiveScene(load._scene);
    world.NotifySceneLoaded(*load._scene);
    load._reader.reset();
    load._json.reset();
    load._progress = 1;
    load._done = true;
}

Scene* SceneManager::CreateScene(const std::string& name) {
    // Only scenes that report IsLoaded() take up a name here.
    if (GetSceneByName(name)) {
        LogError("A scene named '{}' already exists", name);
        return nullptr;
    }
    return World::Current().CreateScene(name);
}

void SceneManager::MoveObjectToScene(SceneObject* root, Scene* scene) {
    World::Current().MoveToScene(root, scene);
}

// A null scene gives an unload that is already done, so a caller waiting on it does not hang. The
// overloads by handle and name rely on this when they find nothing.
std::shared_ptr<SceneUnload> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto unload = std::make_shared<SceneUnload>();
    if (!scene) {
        unload->_done = true;
        return unload;
    }
    unload->_handle = scene->Handle();
    _unloads.push_back(unload);
    return unload;
}

std::shared_ptr<SceneUnload> SceneManager::UnloadSceneAsync(int handle) {
    return UnloadSceneAsync(World::Current().SceneByHandle(handle));
}

std::shared_ptr<SceneUnload> SceneManager::UnloadSceneAsync(const std::string& name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::ActiveScene() const {
    return World::Current().ActiveScene();
}
void SceneManager::SetActiveScene(Scene* scene) {
    World::Current().SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : World::Current().Scenes())
        if (s->Name() == name && s->IsLoaded()) return s.get();
    return nullptr;
}

}  // namespace engine
