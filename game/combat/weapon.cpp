#include "game/combat/weapon.h"

#include <algorithm>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/game_events.h"

namespace game {

void Weapon::SetActive(bool active) {
    _active = active;
    _reloads = false;
    _fire = false;
    _fireTimer = 0;
}

void Weapon::Reload() {
    _reloads = false;
    if (game::Character* owner = Character()) GameEvents::Raise(WeaponReloadEvent(owner));
}

void Weapon::Equip(game::Character& owner) {
    Item::Equip(owner);
    SetActive(true);
}

void Weapon::Unequip() {
    Item::Unequip();
    SetActive(false);
}

void Weapon::DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                          float base, float extra, bool reflected, bool /*area*/) {
    if (!target) return;
    const float amount = std::max(0.0f, base * (1 + extra));
    target->DealDamage(source, amount, DamageType, point, 0, reflected);
}

void Weapon::FixedUpdate() {
    game::Character* owner = Character();
    if (!_active || !_fire || !owner || owner->Dead()) return;
    if (_fireTimer < 0) {
        Shoot(*owner);
        _fireTimer = _fireRate;
    } else {
        _fireTimer -= engine::Time::FixedDeltaTime();
    }
}

void Weapon::Shoot(game::Character& owner) {
    const engine::Vec3 origin = owner.BodySocket();
    const engine::Vec3 aim = engine::SafeNormalize(owner.Target());
    std::vector<engine::RaycastHit> hits;
    engine::Physics::RaycastAll(origin, aim, hits, _range, engine::kAllLayers,
                                engine::QueryTriggers::Ignore);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    if (engine::Animator* animator = owner.GetAnimator()) animator->SetTrigger("Fire");
    GameEvents::Raise(WeaponFiredEvent(&owner, this));
    for (const engine::RaycastHit& hit : hits) {
        game::Character* struck = game::Character::FromCollider(hit.collider);
        if (struck == &owner) continue;  // the shot leaves its own body
        if (struck && owner.IsValidEnemyTarget(struck))
            DamageTarget(struck, &owner, hit.point, _damage, 0, false, false);
        break;  // the first thing in the way stops the shot
    }
}

}  // namespace game
