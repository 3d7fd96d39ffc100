/*
 * Keeps a pool of proxy objects with navigation agents and lends them to AIs. Pair() treats an
 * inactive proxy as free and creates another only when it finds none. FixedUpdate() takes back
 * proxies whose AI is gone, then places the lent ones anew after a mesh change. Pairs are reused
 * and not removed from the list, so its length is the highest number created so far.
 */
#include "game/combat/navigation_agent_manager.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_hit.h"
#include "engine/nav/navigation.h"
#include "engine/nav/navigation_system.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"

namespace game {
namespace {

// The point is written only on success, so a caller must not read it after false.
bool Sample(const AI& ai, engine::Vec3& point) {
    engine::NavHit hit;
    if (!engine::Navigation::SamplePosition(ai.Owner().Position(),
                                            NavigationAgentManager::SAMPLE_DISTANCE, hit))
        return false;
    point = hit.position;
    return true;
}

}  // namespace

bool NavigationAgentPair::InUse() const {
    const engine::NavAgent* agent = Agent.Get();
    const game::AI* ai = AI.Get();
    return agent && agent->Owner().ActiveSelf() && ai && !ai->IsDestroying();
}

std::shared_ptr<NavigationAgentPair> NavigationAgentManager::Pair(game::AI& ai) {
    engine::Vec3 point;
    // Sampling comes first, so a failure neither takes a proxy nor creates one.
    if (!Sample(ai, point)) return nullptr;
    std::shared_ptr<NavigationAgentPair> pair;
    for (const auto& p : _pairs)
        if (engine::NavAgent* agent = p->Agent.Get(); agent && !agent->Owner().ActiveSelf()) {
            pair = p;
            break;
        }
    if (pair) {
        engine::SceneObject& proxy = pair->Agent->Owner();
        // The proxy is moved while still inactive, so it wakes at the new point and not where its
        // last AI left it.
        proxy.SetPosition(point);
        pair->Agent->SetEnabled(true);
        proxy.SetActive(true);
    } else {
        engine::World& world = engine::World::Current();
        engine::SceneObject* proxy =
            engine::SceneObject::Create("NavigationAgent", world.PersistentScene());
        proxy->SetPosition(point);
        auto* agent = proxy->AddComponent<engine::NavAgent>();
        agent->SetSpeed(0);
        agent->SetAcceleration(0);
        agent->SetAngularSpeed(AGENT_ANGULAR_SPEED);
        // The AI turns the proxy with its figure.
        agent->SetUpdateRotation(false);
        pair = _pairs.emplace_back(std::make_shared<NavigationAgentPair>());
        pair->Agent = agent;
    }
    pair->AI = &ai;
    return pair;
}

bool NavigationAgentManager::Nearby(engine::Vec3 position, float radius,
                                    std::vector<NavigationAgentPair*>& pairs) {
    pairs.clear();
    // Comparing squares saves the root. The test is strict: with radius 3, a proxy exactly 3 away
    // (9 against 9) is left out.
    const float squared = radius * radius;
    for (const auto& p : _pairs) {
        if (!p->InUse()) continue;
        const engine::Vec3 d = p->Agent->Owner().Position() - position;
        if (glm::dot(d, d) < squared) pairs.push_back(p.get());
    }
    return !pairs.empty();
}

void NavigationAgentManager::FixedUpdate() {
    // A proxy whose AI went without handing it back returns all the same.
    for (const auto& p : _pairs)
        if (engine::NavAgent* agent = p->Agent.Get();
            agent && agent->Owner().ActiveSelf() && (!p->AI || p->AI->IsDestroying()))
            agent->Owner().SetActive(false);

    const auto* system = engine::World::Current().GetSystem<engine::NavigationSystem>();
    const engine::NavMesh* mesh = system ? system->ActiveMesh() : nullptr;
    const bool changed = mesh != _mesh;
    // Stored even when null, so that a mesh that comes back after a gap counts as changed.
    _mesh = mesh;
    if (!mesh) return;
    // Every proxy goes where its figure is on a new mesh. One that lost the mesh all the same
    // (a mesh built where the last one was freed looks like the old one) is placed again too.
    for (const auto& p : _pairs)
        if (p->InUse() && (changed || (p->Agent->Enabled() && !p->Agent->IsOnNavMesh())))
            PlaceAnew(*p);
}

void NavigationAgentManager::PlaceAnew(NavigationAgentPair& pair) {
    engine::NavAgent& agent = *pair.Agent;
    engine::Vec3 point;
    if (Sample(*pair.AI, point)) {
        agent.Warp(point);
    } else {
        // Inactive means free for the next Pair() call. The AI is cleared as well, so the pair no
        // longer points at one it does not serve.
        agent.Owner().SetActive(false);
        pair.AI = nullptr;
    }
}

}  // namespace game
