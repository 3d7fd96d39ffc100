/*
 * Runs two clocks per effect: the playback time, and the time left until the last particle dies.
 * Emission keeps the second one full, and once it ends Update counts it down to zero. The public
 * calls first gather the systems they reach, then apply the step for a single system to each.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    std::vector<ParticleSystem*> targets;
    if (withChildren) Owner().GetComponentsInChildren(targets);
    // Puts this system in front if the search did not return it, so that it is reached without
    // being handled twice.
    if (std::find(targets.begin(), targets.end(), this) == targets.end())
        targets.insert(targets.begin(), this);
    return targets;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* p : Targets(withChildren)) p->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->_particlesLeft = 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (_playing || _particlesLeft > 0) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> below;
    Owner().GetComponentsInChildren(below);
    // Passing false keeps each system to its own state, so the search is not repeated from every
    // child.
    return std::any_of(below.begin(), below.end(),
                       [&](const ParticleSystem* p) { return p != this && p->IsAlive(false); });
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
    _emissionEnabled = enabled;
    // Fills the time at once, so the system need not wait for an Update. Switching emission off
    // leaves the remaining time to run down.
    if (IsEmitting()) _particlesLeft = _startLifetime;
}

void ParticleSystem::PlaySelf() {
    if (_playing || !IsActiveAndEnabled()) return;
    _playing = true;
    _time = 0;
    if (_emissionEnabled) _particlesLeft = _startLifetime;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    _playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particlesLeft = 0;
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    // Done before the playback time moves, so a system that ends in this update while emitting
    // still has a full lifetime of particles left.
    if (IsEmitting())
        _particlesLeft = _startLifetime;
    else
        _particlesLeft = std::max(0.0f, _particlesLeft - dt);
    // The countdown must come before this return, because a stopped system may still have
    // particles.
    if (!_playing) return;
    _time += dt;
    if (_time < _duration) return;
    // Keeps the overshoot: with a duration of 5, a time of 5.2 becomes 0.2. A duration of zero
    // cannot loop, which also keeps it out of fmod.
    if (_loop && _duration > 0) {
        _time = std::fmod(_time, _duration);
    } else {
        _time = _duration;
        _playing = false;
    }
}

}  // namespace engine
