#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/reflect/load_errors.h"

namespace engine {

class Scene;
class SceneObject;
class ObjectReader;

enum class LoadMode { Single, Additive };

// A scene load in progress. Progress runs from 0 to 0.9 while the objects are built and reaches 1
// when the scene has started; IsDone is then true (also when it failed).
class SceneLoad {
public:
    const std::string& SceneName() const { return _name; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    Scene* GetScene() const { return _done && !Failed() ? _scene : nullptr; }
    const LoadErrors& Problems() const { return _problems; }

private:
    friend class SceneManager;
    std::string _name;
    LoadMode _mode = LoadMode::Single;
    float _progress = 0;
    bool _done = false;
    std::string _error;
    LoadErrors _problems;
    Scene* _scene = nullptr;
    int _stage = 0;
    size_t _next = 0;
    std::shared_ptr<void> _json;
    std::unique_ptr<ObjectReader> _reader;
};

class SceneUnload {
public:
    bool IsDone() const { return _done; }

private:
    friend class SceneManager;
    int _handle = 0;
    bool _done = false;
};

// Loads scenes of the content by name, at once or over several frames, and unloads them.
class SceneManager : public System {
public:
    static SceneManager& Current();
    ~SceneManager() override;

    // Builds a few root objects per frame; Single mode unloads every other scene (but the kept
    // objects) just before the new one starts.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                              LoadMode mode = LoadMode::Single);
    // The same in one call; null (with the problem logged) when the scene cannot be loaded. The
    // scenes it replaces go at the end of the step, so a component of one of them may call it.
    Scene* LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
    Scene* CreateScene(const std::string& name);
    void MoveObjectToScene(SceneObject* root, Scene* scene);
    std::shared_ptr<SceneUnload> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<SceneUnload> UnloadSceneAsync(const std::string& name);
    std::shared_ptr<SceneUnload> UnloadSceneAsync(int handle);
    Scene* ActiveScene() const;
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    bool IsLoading() const { return !_loads.empty(); }
    // Every problem of the loads so far: why a scene could not be loaded, and what was wrong in
    // those that were (a field, a missing template). A run stops on them.
    const LoadErrors& Problems() const { return _problems; }

    // Root objects built per frame by an asynchronous load.
    size_t rootsPerFrame = 32;

    SystemOrder Order() const override { return SystemOrder::Scenes; }
    void OnFrame(float deltaTime) override;

private:
    void Advance(SceneLoad& load, bool allAtOnce);
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<std::shared_ptr<SceneUnload>> _unloads;
    LoadErrors _problems;
};

}  // namespace engine
