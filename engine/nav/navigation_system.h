#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/system.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_settings.h"

namespace engine {

class NavAgent;
class NavMesh;
class NavMeshSettings;
class Scene;

// Owns the active navigation mesh and steps the agents. When a scene with NavMeshSettings loads,
// its mesh is built from its colliders and becomes the active one; unloading that scene drops it.
// Agents advance in the fixed step, in the order they were enabled.
class NavigationSystem final : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    SystemOrder Order() const override { return SystemOrder::Navigation; }
    void OnFixedStep(float step) override;
    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;

    // Builds and activates the scene's mesh from its colliders, with the scene's NavMeshSettings
    // (defaults without one). On failure there is no active mesh.
    bool Build(Scene& scene);
    // The same from plain geometry.
    bool Build(const NavGeometry& geometry, const NavSettings& settings);
    // No active mesh: agents go off the mesh.
    void Clear();
    const NavMesh* ActiveMesh() const { return _mesh.get(); }
    size_t AgentCount() const { return _agents.size(); }

private:
    friend class NavAgent;
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    static const NavMeshSettings* FindSettings(const Scene& scene);
    // Replaces the active mesh and re-binds every agent to it.
    void Activate(std::unique_ptr<NavMesh> mesh, int sceneHandle);

    std::unique_ptr<NavMesh> _mesh;
    int _meshScene = 0;  // handle of the scene the mesh was built for; 0 for plain geometry
    std::vector<Ref<NavAgent>> _agents;
};

}  // namespace engine
