/*
 * Throws a rigid body and lets the physics move it, while each fixed step looks for enemies within
 * its size. The first direct hit, too many bounces or too long a life leads to Destroy(), after a
 * blast if the weapon has an area.
 */
#include "game/combat/projectile_physical.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/collision.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/weapon.h"

namespace game {

void ProjectilePhysical::Launch(game::Weapon* weapon, game::Character* owner, bool fresh,
                                float extra, float factor) {
    Projectile::Launch(weapon, owner, fresh, extra, factor);
    if (!weapon || !owner) return;
    // A pooled grenade starts every flight anew, or it would end at once at the muzzle.
    _collisions = 0;
    _timeAlive = 0;
    if (!_body) _body = GetComponent<engine::Rigidbody>();
    if (engine::Rigidbody* body = _body.Get()) {
        engine::SceneObject& self = Owner();
        body->SetPosition(self.Position());
        body->SetRotation(self.Rotation());
        body->SetAngularVelocity(engine::Vec3(0));
        // The upward share is added on top: speed 10 with 0.5 up and a level facing gives 10
        // forward and 5 up.
        body->SetVelocity((self.Forward() + engine::kUp * _up) * weapon->ProjectileSpeed());
    }
}

void ProjectilePhysical::OnCollisionEnter(const engine::Collision& collision) {
    // Contact with another projectile of this kind is not a bounce.
    if (!collision.collider || !collision.Object().GetComponent<ProjectilePhysical>())
        ++_collisions;
}

void ProjectilePhysical::FixedUpdate() {
    if (!Alive() || Deactivation() || Ended()) return;
    game::Weapon* weapon = Weapon();
    game::Character* owner = Character();
    const engine::Vec3 position = Owner().Position();

    std::vector<game::Character*>& enemies = Enemies();
    CombatQueries::EnemiesInSphere(*owner, position, ProjectileSize(), enemies);
    for (game::Character* enemy : enemies) {
        if (Ignores(enemy)) continue;
        HitTarget(*enemy);
        AddIgnore(enemy);
        if (const float aoe = weapon->ModedAOE(); aoe > 0) AreaDamage(position, aoe);
        Destroy();
        // The loop must stop here, since Destroy() may refill the shared list it is walking.
        break;
    }
    // An ended grenade is done for this step; one that jumped to a chain target flies on.
    if (Ended() || !Weapon()) return;

    _timeAlive += engine::Time::FixedDeltaTime();
    // Bounce 2 allows two collisions; the third ends the flight.
    if (_collisions > Bounce || _timeAlive > _lifeTime) {
        if (const float aoe = weapon->ModedAOE(); aoe > 0) AreaDamage(Owner().Position(), aoe);
        Destroy();
    }
}

}  // namespace game
