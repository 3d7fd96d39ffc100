// The loot manager's making of weapons and glyphs, their mods and the drop pools they come from.
#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/weapon.h"
#include "game/core/core_manager.h"
#include "game/core/tables/rarity_weight_table.h"
#include "game/loot/loot_manager.h"
#include "game/player/player_manager.h"
#include "game/progression/glyph.h"

namespace game {
namespace {

// Instantiates the whole object that owns the template and returns the component of type T on the
// copy. Null when no object was made or it has no T, so callers test the result.
template <class T>
T* Copy(const T& original) {
    engine::SceneObject* object = engine::Instantiate(original.Owner());
    return object ? object->GetComponent<T>() : nullptr;
}

// Needs a non-empty list: with 3 candidates the index is 0 to 2, with none there is no valid one.
// The pick is erased from the caller's list, so repeated calls on one list give distinct entries.
template <class T>
T* TakeRandom(std::vector<engine::Ref<T>>& candidates) {
    const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
    T* pick = candidates[size_t(at)].Get();
    candidates.erase(candidates.begin() + at);
    return pick;
}

// An original that is not in the map changes nothing, and neither does a null one, since empty
// references are skipped.
template <class T>
void SetDrop(std::vector<std::pair<engine::Ref<T>, bool>>& map, const T* original, bool drop) {
    for (auto& [known, flag] : map)
        if (known && known.Get() == original) flag = drop;
}

template <class T>
void RebuildPool(const std::vector<std::pair<engine::Ref<T>, bool>>& map,
                 std::vector<engine::Ref<T>>& pool) {
    pool.clear();
    for (const auto& [known, drop] : map)
        if (known && drop) pool.push_back(known);
}

}  // namespace

// --- Weapons.

Weapon* LootManager::CreateWeapon(int mods) {
    // A list of its own, because TakeRandom erases from what it is given and the drop pool must
    // stay whole for later calls.
    std::vector<engine::Ref<Weapon>> candidates;
    for (const engine::Ref<Weapon>& weapon : _weaponPool)
        if (weapon) candidates.push_back(weapon);
    if (candidates.empty()) {
        engine::LogWarning("[LootManager] No weapon may drop: none is made");
        return nullptr;
    }
    return CreateWeapon(*TakeRandom(candidates), mods);
}

Weapon* LootManager::CreateWeapon(const Weapon& original) {
    return Copy(original);
}

// The mods go onto the copy, never onto the template, which later copies are made from.
Weapon* LootManager::CreateWeapon(const Weapon& original, int mods) {
    Weapon* weapon = Copy(original);
    if (weapon) AddMods(*weapon, mods);
    return weapon;
}

// All picks draw on one shrinking list, which makes the templates distinct: 5 asked of a pool of 3
// gives at most 3. A copy that fails still uses up its template and is not retried, so the result
// can be shorter than count.
std::vector<Weapon*> LootManager::CreateWeapons(int count) {
    std::vector<engine::Ref<Weapon>> candidates;
    for (const engine::Ref<Weapon>& weapon : _weaponPool)
        if (weapon) candidates.push_back(weapon);
    if (count > 0 && candidates.empty())
        engine::LogWarning("[LootManager] No weapon may drop: none is made");
    std::vector<Weapon*> made;
    const int mods = PlayerWeaponMods();
    for (int i = 0; i < count && !candidates.empty(); ++i)
        if (Weapon* weapon = CreateWeapon(*TakeRandom(candidates), mods)) made.push_back(weapon);
    return made;
}

// --- Glyphs.

Glyph* LootManager::CreateGlyph(bool major) {
    // Goes through the list version, so the filter by majority and the warning for an empty pool
    // are the same for one glyph as for many.
    std::vector<Glyph*> made = CreateGlyphs(1, major);
    return made.empty() ? nullptr : made.front();
}

Glyph* LootManager::CreateGlyph(const Glyph& original) {
    return Copy(original);
}

// Only templates whose majority equals the argument are candidates; a major glyph never fills in
// for a missing minor one. As with weapons, each template is taken once at most.
std::vector<Glyph*> LootManager::CreateGlyphs(int count, bool major) {
    std::vector<engine::Ref<Glyph>> candidates;
    for (const engine::Ref<Glyph>& glyph : _glyphPool)
        if (glyph && glyph->Major() == major) candidates.push_back(glyph);
    if (count > 0 && candidates.empty())
        engine::LogWarning("[LootManager] No {} glyph may drop: none is made",
                           major ? "major" : "minor");
    std::vector<Glyph*> made;
    for (int i = 0; i < count && !candidates.empty(); ++i)
        if (Glyph* glyph = Copy(*TakeRandom(candidates))) made.push_back(glyph);
    return made;
}

// --- Mods.

void LootManager::AddMods(Weapon& weapon, int count) {
    // Pointers into _weaponMods, which must not change while this runs. Erasing from this list
    // takes a mod out of the remaining rolls of this call and leaves the manager's own list alone.
    std::vector<const WeaponMod*> available;
    available.reserve(_weaponMods.size());
    for (const WeaponMod& mod : _weaponMods) available.push_back(&mod);
    const CoreManager* core = Game::Core();
    const auto* rarities = core ? core->Get<RarityWeightTable>() : nullptr;
    const PlayerManager* player = Game::Player();
    // Without a player the chance is 0, and as the comparison below is strict, no roll is lifted
    // then.
    const float upgrade = player ? player->ModedWeaponModTierUpgradeChance() : 0.0f;
    std::vector<size_t> candidates;
    for (int i = 0; i < count && !available.empty(); ++i) {
        // Without the weight table each roll starts as Common; an upgrade can still lift it.
        Rarity rarity = rarities ? rarities->Roll() : Rarity::Common;
        if (engine::Random::ValueInclusive() < upgrade) rarity = RarityWeightTable::Upgrade(rarity);
        candidates.clear();
        for (size_t m = 0; m < available.size(); ++m)
            if (available[m]->Rarity == rarity) candidates.push_back(m);
        // A roll that finds no mod is spent, not repeated at another rarity: 3 rolls with one miss
        // add 2 mods.
        if (candidates.empty()) {
            engine::LogWarning("[LootManager] No {} mod is left for {}: the roll adds none",
                               engine::EnumNameOf(rarity), weapon.Name);
            continue;
        }
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        // Two levels of index: candidates holds positions in available. With candidates {1, 4} a
        // pick of 1 gives position 4, and that entry is added and then erased. The erase has to
        // come last, since it shifts the entries behind it.
        const size_t at = candidates[size_t(pick)];
        weapon.AddMod(*available[at]);
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void LootManager::AddMod(Weapon& weapon, const std::string& name) {
    // The first mod of that name is used if several share it.
    auto found = std::find_if(_weaponMods.begin(), _weaponMods.end(),
                              [&](const WeaponMod& m) { return m.Name == name; });
    if (found == _weaponMods.end()) {
        engine::LogWarning("[LootManager] No weapon mod {}: {} goes without it", name, weapon.Name);
        return;
    }
    weapon.AddMod(*found);
}

void LootManager::AddMod(Weapon& weapon, const WeaponMod& mod) {
    weapon.AddMod(mod);
}

// --- Drop pools.

void LootManager::SetGlobalWeaponDrop(const Weapon* weapon, bool drop) {
    SetDrop(_weapons, weapon, drop);
}

void LootManager::SetGlobalWeaponDrop(const std::vector<engine::Ref<Weapon>>& weapons, bool drop) {
    for (const engine::Ref<Weapon>& weapon : weapons) SetDrop(_weapons, weapon.Get(), drop);
}

void LootManager::SetGlobalGlyphDrop(const Glyph* glyph, bool drop) {
    SetDrop(_glyphs, glyph, drop);
}

void LootManager::SetGlobalGlyphDrop(const std::vector<engine::Ref<Glyph>>& glyphs, bool drop) {
    for (const engine::Ref<Glyph>& glyph : glyphs) SetDrop(_glyphs, glyph.Get(), drop);
}

// The flags are the source and the pools are derived from them: each is cleared and refilled in
// the order of its map. Until this has run, a changed flag has no effect on what CreateWeapon or
// CreateGlyphs can pick.
void LootManager::UpdateDropTables() {
    RebuildPool(_weapons, _weaponPool);
    RebuildPool(_glyphs, _glyphPool);
}

}  // namespace game
