/*
 * Adds homing to the straight bullet: Launch() chooses one target by angle, and each step turns
 * toward it before the inherited Fly() moves and tests for hits.
 */
#include "game/combat/projectile_missile.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/weapon.h"

namespace game {

void ProjectileMissile::Launch(game::Weapon* weapon, game::Character* owner, bool fresh,
                               float extra, float factor) {
    ProjectileCommon::Launch(weapon, owner, fresh, extra, factor);
    _target = nullptr;
    if (!weapon || !owner) return;
    const engine::Vec3 position = Owner().Position();
    const engine::Vec3 forward = Owner().Forward();
    std::vector<game::Character*>& enemies = Enemies();
    CombatQueries::EnemiesInSphere(*owner, position, weapon->Range(), enemies);
    // Starting at the limit makes it the least cosine accepted. With 0.8, about 37 degrees,
    // enemies at 0.75, 0.85 and 0.95 give the last one; distance plays no part.
    float best = _aimDot;
    for (game::Character* c : enemies) {
        if (Ignores(c)) continue;
        const float cosine = glm::dot(forward, engine::SafeNormalize(c->BodySocket() - position));
        if (cosine > best) {
            best = cosine;
            _target = c;
        }
    }
}

void ProjectileMissile::FixedUpdate() {
    if (!Alive() || Deactivation() || Ended()) return;
    const float dt = engine::Time::FixedDeltaTime();
    if (game::Character* target = _target.Get()) {
        engine::SceneObject& self = Owner();
        const engine::Vec3 to = target->BodySocket() - self.Position();
        const engine::Quat look = engine::LookRotation(to, engine::kUp, self.Rotation());
        // Turns by a share of the remaining angle: speed 15 at 0.02 s gives 0.3. The cap at 1
        // prevents turning past the target.
        self.SetRotation(engine::Slerp(self.Rotation(), look, std::min(1.0f, _aimSpeed * dt)));
        if (glm::dot(self.Forward(), to) <= 0) _target = nullptr;
    }
    Fly(dt);
}

}  // namespace game
