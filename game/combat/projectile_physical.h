#pragma once

#include "engine/physics/physics_listener.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/projectile.h"

namespace game {

// A grenade: a physics body thrown forward and up, left to gravity and collisions. It ends on its
// first enemy, after more collisions than its bounce count, or when its lifetime is over.
class ProjectilePhysical final : public Projectile, public engine::PhysicsListener {
public:
    int Collisions() const { return _collisions; }
    float TimeAlive() const { return _timeAlive; }

    void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                float factor) override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
        v("_lifeTime", _lifeTime);
        v("_up", _up);
        v("Collisions", _collisions);
        v("TimeAlive", _timeAlive);
    }

private:
    float _lifeTime = 6;
    float _up = 0.4f;
    engine::Ref<engine::Rigidbody> _body;
    int _collisions = 0;
    float _timeAlive = 0;
};

}  // namespace game
