#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_listener.h"
#include "engine/reflect/field.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/routines/routine.h"
#include "game/combat/skill.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

class Character;
class Weapon;

// The scene object that carries one shot of a weapon to its targets. The weapon places it and
// launches it; it finds what it touches, asks the weapon to damage the enemies among them, and
// ends by deactivating itself, so that the weapon's pool reuses it.
class Projectile : public engine::Component {
public:
    // Starts a flight from the current position and rotation. `fresh` is false for a chain jump,
    // which keeps the ignore list and the counts.
    virtual void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                        float factor);
    // Ends the flight: impact, trigger skills, then a chain jump or the deactivation. A projectile
    // that has already ended ignores it.
    virtual void Destroy();

    game::Weapon* Weapon() const;
    game::Character* Character() const;
    float ProjectileSize() const { return _projectileSize; }
    bool Deactivation() const { return _deactivation; }
    // Destroyed and not relaunched since.
    bool Ended() const { return _ended; }
    int Chain = 0;
    int Pierce = 0;
    int Bounce = 0;
    float FlatScale = 0;
    float DamageFactor = 1;
    const std::vector<engine::Ref<game::Character>>& Ignore() const { return _ignore; }
    bool Ignores(const game::Character* c) const;

    template <class V>
    void Visit(V& v) {
        v("_projectileSize", _projectileSize, engine::AtLeast(0));
        v("_triggerSkills", _triggerSkills, engine::kNotRequired);
        v("_trails", _trails, engine::kNotRequired);
        v("_effects", _effects, engine::kNotRequired);
        v("_playImpactOnDestroy", _playImpactOnDestroy);
        v("_deactivationDelay", _deactivationDelay, engine::AtLeast(0));
    }

protected:
    Projectile() = default;

    // Weapon or owner gone: the projectile switches itself off. True when the step may go on.
    bool Alive();
    void AddIgnore(game::Character* c);
    void HitTarget(game::Character& target);
    void HitTarget(game::Character& target, engine::Vec3 point);
    // Area hits on every enemy around the centre not yet ignored; they join the ignore list.
    void AreaDamage(engine::Vec3 center, float radius);
    // Among the candidates, the one nearest within the weapon's fire range (the first one when
    // none is nearer); null for none.
    game::Character* NearestCandidate(const std::vector<game::Character*>& candidates) const;
    void StopEffects();

    // The straight bullet's hit test at the current position: true when the projectile ended.
    bool HitStep();

    // Scratch lists reused by every step.
    static std::vector<engine::Collider*>& Colliders();
    static std::vector<game::Character*>& Enemies();

private:
    engine::Routine DeactivateLater(float seconds);

    float _projectileSize = 0;
    std::vector<engine::Ref<Skill>> _triggerSkills;
    std::vector<engine::Ref<engine::TrailRenderer>> _trails;
    std::vector<engine::Ref<engine::ParticleSystem>> _effects;
    bool _playImpactOnDestroy = true;
    float _deactivationDelay = 0;

    engine::Ref<game::Weapon> _weapon;
    engine::Ref<game::Character> _character;
    bool _deactivation = false;
    bool _ended = false;
    std::vector<engine::Ref<game::Character>> _ignore;
    engine::RoutineHandle _deactivateRoutine;
};

}  // namespace game
