#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

// A set of root objects loaded and unloaded together. Dormant scenes hold templates: their objects
// receive nothing.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    const std::string& Name() const { return _name; }
    // Where the scene came from in the content directory; empty for scenes made at run time.
    const std::string& Path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    int Handle() const { return _handle; }
    bool IsRunning() const { return !_dormant; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    size_t RootCount() const { return _roots.size(); }
    SceneObject* FindRoot(const std::string& name) const;

private:
    friend class World;
    friend class SceneObject;
    Scene(std::string name, int handle, bool dormant);
    std::string _name;
    std::string _path;
    int _handle;
    bool _dormant;
    bool _loaded = true;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace engine
