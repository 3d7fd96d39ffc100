/*
 * Moves a straight bullet one fixed step at a time and tests for hits at each new position, until
 * the distance flown exceeds the weapon's range.
 */
#include "game/combat/projectile_common.h"

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/weapon.h"

namespace game {

void ProjectileCommon::Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                              float factor) {
    Projectile::Launch(weapon, owner, fresh, extra, factor);
    // Also reset on a chain jump, so each jump has the full range.
    _distance = 0;
}

void ProjectileCommon::FixedUpdate() {
    if (!Alive() || Deactivation() || Ended()) return;
    Fly(engine::Time::FixedDeltaTime());
}

void ProjectileCommon::Fly(float dt) {
    game::Weapon* weapon = Weapon();
    engine::SceneObject& self = Owner();
    const float step = weapon->ProjectileSpeed() * dt;
    self.SetPosition(self.Position() + self.Forward() * step);
    _distance += step;
    // No hit test follows here: with range 10.2 and steps of 0.5, the step to 10.5 ends the flight
    // untested.
    if (_distance > weapon->Range()) {
        Destroy();
        return;
    }
    HitStep();
}
}  // namespace game
