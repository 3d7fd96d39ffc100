#pragma once

#include "game/combat/weapon.h"

namespace game {

// The camera kick of a player's shot. Weapons that do not carry a recoil value yet kick by
// nothing; the camera's knockback still follows every shot.
template <class W = Weapon>
float WeaponRecoil(const W& weapon) {
    if constexpr (requires { weapon.Recoil(); })
        return weapon.Recoil();
    else
        return 0.0f;
}

}  // namespace game
