#pragma once

#include "engine/core/math.h"
#include "game/combat/combat_enums.h"
#include "game/core/events/event_enums.h"
#include "game/loot/item.h"

namespace game {

class Character;

// An item a character carries and fires. While its owner aims, the owner holds Fire on every
// carried weapon; the selected (active) one shoots every _fireRate seconds at the first collider
// along the aim, within _range, and a valid enemy behind it takes the weapon's damage.
class Weapon : public Item {
public:
    game::DamageType DamageType = game::DamageType::Base;

    WeaponAnimationLayer Stance() const { return _stance; }
    float FireRange() const { return _fireRange; }
    float Damage() const { return _damage; }

    bool Active() const { return _active; }
    // Selecting or deselecting resets the firing cycle and lets go of the trigger.
    void SetActive(bool active);
    bool Fire() const { return _fire; }
    void SetFire(bool fire) { _fire = fire; }
    bool Reloads() const { return _reloads; }
    // Completes a reload at once.
    void Reload();

    void Equip(game::Character& owner) override;
    void Unequip() override;

    // One hit of base damage b with the extra factor e on top of 1.
    void DamageTarget(game::Character* target, game::Character* source, engine::Vec3 point,
                      float base, float extra, bool reflected, bool area);

    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_stance", _stance);
        v("DamageType", DamageType);
        v("_damage", _damage);
        v("_fireRate", _fireRate);
        v("_fireRange", _fireRange);
        v("_range", _range);
        // Run-time state.
        v("Active", _active);
        v("Fire", _fire);
        v("Reloads", _reloads);
        v("FireTimer", _fireTimer);
    }

private:
    void Shoot(game::Character& owner);

    WeaponAnimationLayer _stance = WeaponAnimationLayer::Rifle;
    float _damage = 10;
    float _fireRate = 0.5f;
    float _fireRange = 10;
    float _range = 20;

    bool _active = false;
    bool _fire = false;
    bool _reloads = false;
    float _fireTimer = 0;
};

}  // namespace game
