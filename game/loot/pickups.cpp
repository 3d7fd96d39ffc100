/*
 * Decides when a player may take each pickup and what taking it gives. Claim runs the shared
 * Loot::Claim first and then adds its own reward. It does not repeat the conditions of CanClaim;
 * health and ammunition only skip their effect when the player has no character.
 */
#include "game/loot/pickups.h"

#include <cmath>

#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/chance_to_count.h"
#include "game/player/player_manager.h"

namespace game {

void RestoreAmmo(const Character& character, float fraction) {
    for (const engine::Ref<Weapon>& ref : character.Weapons())
        if (Weapon* weapon = ref.Get()) {
            const float amount = fraction * static_cast<float>(weapon->ModedMaxAmmo());
            // Halves go to the even number under the default rounding mode: a quarter of 30 is 7.5
            // and adds 8, a quarter of 10 is 2.5 and adds 2.
            weapon->AddAmmo(static_cast<int>(std::nearbyint(BoundedCount(amount))));
        }
}

bool Gold::CanClaim(const PlayerManager&) const {
    return true;
}

void Gold::Claim(PlayerManager& player) {
    Loot::Claim(player);
    player.AddGold(1);
}

bool Essence::CanClaim(const PlayerManager&) const {
    return true;
}

void Essence::Claim(PlayerManager& player) {
    Loot::Claim(player);
    player.AddEssence(1);
}

bool Health::CanClaim(const PlayerManager& player) const {
    const Character* character = player.Character();
    return character && !character->Dead() && character->Health() < character->ModedMaxHealth();
}

void Health::Claim(PlayerManager& player) {
    Loot::Claim(player);
    if (Character* character = player.Character()) character->Regen(Amount, PoolType::Base);
}

bool Ammo::CanClaim(const PlayerManager& player) const {
    const Character* character = player.Character();
    if (!character) return false;
    // One weapon below its maximum is enough, even if the others are full; a character without
    // weapons leaves the pickup where it is.
    for (const engine::Ref<Weapon>& ref : character->Weapons())
        if (const Weapon* weapon = ref.Get(); weapon && weapon->Ammo() < weapon->ModedMaxAmmo())
            return true;
    return false;
}

void Ammo::Claim(PlayerManager& player) {
    Loot::Claim(player);
    if (const Character* character = player.Character()) RestoreAmmo(*character, _amountPercent);
}

}  // namespace game
