#pragma once

#include <array>

#include "engine/reflect/enum_names.h"
#include "game/loot/item.h"

namespace game {

enum class ConsumableType { RestoreHealth = 0, RestoreAmmo = 1 };
constexpr std::array<engine::EnumName<ConsumableType>, 2> EnumNames(ConsumableType) {
    return {{{ConsumableType::RestoreHealth, "RestoreHealth"},
             {ConsumableType::RestoreAmmo, "RestoreAmmo"}}};
}

// An item used up the moment it is taken: it restores a part of the character's health or of
// every carried weapon's ammunition, then goes out of use (a merchant with more in stock takes it
// back).
class Consumable : public Item {
public:
    ConsumableType Type() const { return _type; }

    void Equip(game::Character& owner) override;

    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("_type", _type);
        v("_amountPercent", _amountPercent);
    }

private:
    ConsumableType _type = ConsumableType::RestoreHealth;
    float _amountPercent = 0.5f;
};

}  // namespace game
