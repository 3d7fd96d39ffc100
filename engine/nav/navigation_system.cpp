/*
 * Keeps one active navigation mesh, builds it when a scene with settings loads, and steps the
 * registered agents. Both builds and Clear end in Activate, which swaps the mesh and tells the
 * agents about it. Bind hands agents a raw pointer, so the swap must reach them before the old
 * mesh is destroyed.
 */
#include "engine/nav/navigation_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/nav/nav_scene_geometry.h"

namespace engine {

NavigationSystem::NavigationSystem() = default;
// Here rather than in the header, where NavMesh is only declared and unique_ptr could not delete
// it.
NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::OnFixedStep(float step) {
    for (const Ref<NavAgent>& agent : _agents)
        if (NavAgent* a = agent.Get()) a->Step(step);
}

void NavigationSystem::OnSceneLoaded(Scene& scene) {
    if (FindSettings(scene)) Build(scene);
}

void NavigationSystem::OnSceneUnloading(Scene& scene) {
    // A mesh built for another scene stays active.
    if (_mesh && _meshScene == scene.Handle()) Clear();
}

const NavMeshSettings* NavigationSystem::FindSettings(const Scene& scene) {
    std::vector<NavMeshSettings*> found;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(found);
    // The first enabled component wins; further ones are ignored.
    for (const NavMeshSettings* settings : found)
        if (settings->Enabled()) return settings;
    return nullptr;
}

bool NavigationSystem::Build(Scene& scene) {
    const NavMeshSettings* found = FindSettings(scene);
    const NavSettings settings = found ? found->Settings() : NavSettings{};
    // A failed build yields null and is activated too, so the previous mesh does not stay in use.
    Activate(NavMeshBuilder::Build(GatherNavGeometry(scene), settings), scene.Handle());
    if (!_mesh)
        LogError("Scene '{}' has no navigation mesh", scene.Name());
    else
        LogInfo("Navigation mesh of scene '{}' built", scene.Name());
    return _mesh != nullptr;
}

bool NavigationSystem::Build(const NavGeometry& geometry, const NavSettings& settings) {
    Activate(NavMeshBuilder::Build(geometry, settings), 0);
    return _mesh != nullptr;
}

void NavigationSystem::Clear() {
    Activate(nullptr, 0);
}

void NavigationSystem::Activate(std::unique_ptr<NavMesh> mesh, int sceneHandle) {
    // The old mesh lives until every agent has let go of it.
    std::unique_ptr<NavMesh> previous = std::move(_mesh);
    _mesh = std::move(mesh);
    _meshScene = _mesh ? sceneHandle : 0;
    for (const Ref<NavAgent>& agent : _agents)
        if (NavAgent* a = agent.Get()) a->Bind(_mesh.get());
}

void NavigationSystem::Register(NavAgent& agent) {
    _agents.emplace_back(&agent);
    // An agent that joins late gets the current mesh at once, or null without one.
    agent.Bind(_mesh.get());
}

void NavigationSystem::Unregister(NavAgent& agent) {
    auto it = std::find(_agents.begin(), _agents.end(), &agent);
    // erase keeps the order of the others, and with it the order they step in.
    if (it != _agents.end()) _agents.erase(it);
}

}  // namespace engine
