#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/combat/weapon_mod.h"

namespace game {

// A designer-made set of weapon mods; the weapon mods table is the union of every group.
class WeaponModsGroup : public engine::Asset {
public:
    std::vector<WeaponMod> Mods;

    template <class V>
    void Visit(V& v) {
        v("Mods", Mods);
    }
};

}  // namespace game
