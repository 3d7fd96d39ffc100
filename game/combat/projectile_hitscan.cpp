/*
 * Resolves a whole beam inside Launch() and leaves only its movement to a routine. One sphere
 * sweep yields both the obstacles, which shorten the beam, and the enemies, which are sorted and
 * hit from near to far. The length that results is handed to Travel(), which moves the object
 * along the beam over fixed steps and calls Destroy() at its end. Damage is therefore dealt before
 * the object has moved.
 */
#include "game/combat/projectile_hitscan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/character_queries.h"
#include "game/combat/weapon.h"

namespace game {
namespace {

struct Entry {
    game::Character* character;
    engine::Vec3 point;
    float distance;
};

bool OwnCollider(const game::Character& owner, const engine::Collider* c) {
    for (const auto& own : owner.Colliders())
        if (own.Get() == c) return true;
    return false;
}

}  // namespace

void ProjectileHitscan::Launch(game::Weapon* weapon, game::Character* owner, bool fresh,
                               float extra, float factor) {
    Projectile::Launch(weapon, owner, fresh, extra, factor);
    if (!weapon || !owner) return;
    engine::SceneObject& self = Owner();
    const engine::Vec3 origin = self.Position();
    const engine::Vec3 forward = self.Forward();
    float range = weapon->Range();

    static std::vector<engine::RaycastHit> hits;
    hits.clear();
    engine::Physics::SphereCastAll(origin, ProjectileSize(), forward, hits, range,
                                   CombatQueries::Mask(), engine::QueryTriggers::Collide);
    std::vector<Entry> entries;
    for (const engine::RaycastHit& hit : hits) {
        // The sweep starts at the shooter, whose own colliders must not stop the beam.
        if (OwnCollider(*owner, hit.collider)) continue;
        const float distance = glm::distance(origin, hit.point);
        game::Character* c = game::Character::FromCollider(hit.collider);
        if (!c) {
            // Only colliders without a character block the beam; characters that are not valid
            // targets are passed through.
            range = std::min(range, distance);
        } else if (owner->IsValidEnemyTarget(c)) {
            auto known = std::find_if(entries.begin(), entries.end(),
                                      [c](const Entry& e) { return e.character == c; });
            // A character with several colliders gets one entry, from the first of its hits in the
            // list.
            if (known == entries.end()) entries.push_back({c, hit.point, distance});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.distance < b.distance; });

    _length = range;
    for (const Entry& e : entries) {
        // The range is tested only now because an obstacle may come later in the list than an
        // enemy behind it. Without a blast and with Pierce 1, enemies at 4, 7 and 9 and a wall at
        // 8 give a range of 8, hits at 4 and 7, and a beam of length 7.
        if (e.distance > range) break;
        HitTarget(*e.character, e.point);
        AddIgnore(e.character);
        // Centred on the muzzle: the beam's blast is where it leaves the weapon.
        if (const float aoe = weapon->ModedAOE(); aoe > 0) AreaDamage(origin, aoe);
        if (static_cast<int>(Ignore().size()) > Pierce) {
            _length = e.distance;
            break;
        }
    }
    if (_travel) StopRoutine(_travel);
    _travel = StartRoutine(Travel(origin, forward, _length));
}

engine::Routine ProjectileHitscan::Travel(engine::Vec3 from, engine::Vec3 direction, float length) {
    // A beam drawn at speed 0 (or any beam shorter than one step) lasts one fixed step.
    const float dt = engine::Time::FixedDeltaTime();
    const float speed = Weapon() ? Weapon()->ProjectileSpeed() : 0.0f;
    const float seconds = speed > 0 ? length / speed : 0.0f;
    // Rounded up: length 10 at speed 40 takes 0.25 s, which at 0.02 s a step is 12.5, so 13 steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / dt)));
    for (int i = 1; i <= steps; ++i) {
        co_await engine::NextFixedStep{};
        if (!Alive()) co_return;
        // Computed from the start point each time, so no error builds up and the last step lands
        // on the beam's end.
        Owner().SetPosition(from + direction * (length * static_cast<float>(i) / steps));
    }
    Destroy();
}

}  // namespace game
