/*
 * Starts and stops the particle systems of an object and announces both through GameEvents. Play
 * is held back by a cooldown, while Stop is not. IsAlive asks the systems in the whole subtree.
 */
#include "game/combat/game_effect.h"

#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

void GameEffect::Play(float value) {
    const double now = engine::Time::TimeSinceStartup();
    // A call inside the cooldown is dropped: no particles, no event, and _lastPlay stays as it
    // was, so repeated calls cannot prolong the wait.
    if (now - _lastPlay < _cooldown) return;
    _lastPlay = now;
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetComponents(systems);
    for (engine::ParticleSystem* p : systems) p->Play(true);
    // Fallback for an object with no system of its own: one system is started in each child's
    // branch that has any.
    if (systems.empty())
        for (auto& child : Owner().Children())
            if (auto* p = child->GetComponentInChildren<engine::ParticleSystem>()) p->Play(true);
    GameEvents::Raise(GameEffectPlayedEvent(this, value));
}

void GameEffect::Stop() {
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* p : systems) p->Stop(false);
    GameEvents::Raise(GameEffectStoppedEvent(this));
}

bool GameEffect::IsAlive() const {
    std::vector<engine::ParticleSystem*> systems;
    Owner().GetComponentsInChildren(systems);
    for (engine::ParticleSystem* p : systems)
        if (p->IsAlive(false)) return true;
    return false;
}

}  // namespace game
