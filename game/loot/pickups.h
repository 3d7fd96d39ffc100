#pragma once

#include "engine/reflect/field.h"
#include "game/loot/loot.h"

namespace game {

class Character;

// The pickups that are claimed: each coin is worth one, health and ammunition restore a part.

class Gold final : public Loot {
public:
    bool CanClaim(const PlayerManager& player) const override;
    void Claim(PlayerManager& player) override;

    template <class V>
    void Visit(V& v) {
        Loot::Visit(v);
    }
};

class Essence final : public Loot {
public:
    bool CanClaim(const PlayerManager& player) const override;
    void Claim(PlayerManager& player) override;

    template <class V>
    void Visit(V& v) {
        Loot::Visit(v);
    }
};

// Taken only by a living character below its full health: a dead one would regenerate nothing.
class Health final : public Loot {
public:
    float Amount = 25.0f;

    bool CanClaim(const PlayerManager& player) const override;
    void Claim(PlayerManager& player) override;

    template <class V>
    void Visit(V& v) {
        Loot::Visit(v);
        v("Amount", Amount);
    }
};

// Taken while a carried weapon has room in its reserve; fills every weapon by a part of its
// maximum.
class Ammo final : public Loot {
public:
    bool CanClaim(const PlayerManager& player) const override;
    void Claim(PlayerManager& player) override;

    template <class V>
    void Visit(V& v) {
        Loot::Visit(v);
        v("_amountPercent", _amountPercent);
    }

private:
    float _amountPercent = 0.25f;
};

// Ammunition of a part of each weapon's maximum, halves to even, for every carried weapon.
void RestoreAmmo(const Character& character, float fraction);

}  // namespace game
