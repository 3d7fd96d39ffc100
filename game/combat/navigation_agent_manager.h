#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/nav/nav_agent.h"
#include "game/core/manager.h"

namespace engine {
class NavMesh;
}

namespace game {

class AI;

// One lent path planner: a navigation agent on a proxy object of its own, and the AI it serves.
struct NavigationAgentPair {
    engine::Ref<engine::NavAgent> Agent;
    engine::Ref<game::AI> AI;

    // The proxy is active and its AI still lives.
    bool InUse() const;
};

// Lends the enemies their navigation agents. The agents sit on proxy objects that survive scene
// changes and never move a figure themselves (speed 0): they plan paths and give steering points.
// A proxy returns to the manager when it is deactivated, and is lent again from there.
class NavigationAgentManager : public Manager {
public:
    static constexpr float SAMPLE_DISTANCE = 25.0f;
    static constexpr float AGENT_ANGULAR_SPEED = 360.0f;

    void Install() override {}
    void FixedUpdate() override;

    // An agent placed on the walkable area near the AI, or null when none lies within
    // SAMPLE_DISTANCE of it (the AI asks again later).
    std::shared_ptr<NavigationAgentPair> Pair(game::AI& ai);
    // The pairs in use whose agent lies closer than radius to the position.
    bool Nearby(engine::Vec3 position, float radius, std::vector<NavigationAgentPair*>& pairs);

    size_t PairCount() const { return _pairs.size(); }

    template <class V>
    void Visit(V&) {}

private:
    // Near its figure on the active mesh, or handed back when the mesh has no walkable point
    // near it.
    void PlaceAnew(NavigationAgentPair& pair);

    // Shared with the AIs they are lent to, which may outlive the manager at shutdown.
    std::vector<std::shared_ptr<NavigationAgentPair>> _pairs;
    const engine::NavMesh* _mesh = nullptr;
};

}  // namespace game
