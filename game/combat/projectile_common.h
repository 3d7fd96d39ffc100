#pragma once

#include "game/combat/projectile.h"

namespace game {

// A bullet that flies straight at the weapon's projectile speed and ends beyond the weapon's
// range, past its pierce count, or on anything that is not an enemy.
class ProjectileCommon : public Projectile {
public:
    float Distance() const { return _distance; }

    void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                float factor) override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
        v("Distance", _distance);
    }

protected:
    // Moves, then tests for hits; a homing kind turns first.
    void Fly(float dt);

private:
    float _distance = 0;
};
}  // namespace game
