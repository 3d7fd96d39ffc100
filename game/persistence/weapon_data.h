#pragma once

#include <string>
#include <vector>

#include "game/persistence/profile_data.h"

namespace game {

class Weapon;
class WeaponsTable;

// A carried weapon of a run; Key is the weapon's name, Mods the names of its mods in order.
struct WeaponData : ProfileData {
    std::vector<std::string> Mods;
    int Magazine = 0;
    int Ammo = 0;

    // The first weapon template of the table with this name; null when none has it.
    Weapon* FromData(const WeaponsTable& table) const;

    template <class V>
    void Visit(V& v) {
        ProfileData::Visit(v);
        v("Mods", Mods);
        v("Magazine", Magazine);
        v("Ammo", Ammo);
    }

    bool operator==(const WeaponData&) const = default;
};

}  // namespace game
