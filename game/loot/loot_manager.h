#pragma once

#include <array>
#include <span>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/combat/weapon_mod.h"
#include "game/core/event_subscriptions.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/loot/loot.h"

namespace game {

class DropTable;
class Glyph;
class Item;
class ItemContainer;
class Weapon;
struct CharacterDiedEvent;
struct GameInstalledEvent;
struct SceneLoadingEvent;

// Decides what a death drops, makes weapons and glyphs from the templates that may drop (weapons
// with random mods by rarity) and recycles the pickups. Pooled pickups live under the manager's
// own object, which survives scene changes: a stage that goes never destroys what the pool lists.
//
// Every pick that has nothing to choose from (an empty pool, a rarity whose mods are used up)
// yields nothing and logs a warning.
class LootManager : public Manager {
public:
    enum class LootType { Currency = 0, Consumable = 1, Item = 2 };
    using LootFilter = std::span<const LootType>;
    static constexpr std::array<LootType, 3> LOOT_FILTER_DEFAULT{
        LootType::Currency, LootType::Consumable, LootType::Item};
    static constexpr std::array<LootType, 1> LOOT_FILTER_SUMMON{LootType::Consumable};

    void Install() override;

    static int ChanceToCount(float chance);

    // --- Drops.
    void Drop(engine::Vec3 from, engine::Vec3 target, const DropTable& table, LootFilter filter);
    void Drop(engine::Vec3 from, engine::Vec3 target, const DropTable& table) {
        Drop(from, target, table, LOOT_FILTER_DEFAULT);
    }
    void Drop(engine::Vec3 point, const DropTable& table) { Drop(point, point, table); }
    // Puts the item into a container and drops that.
    void Throw(engine::Vec3 from, engine::Vec3 target, Item* item);
    void Throw(engine::Vec3 point, Item* item) { Throw(point, point, item); }

    // --- Creation. Copies go into the active scene; null when there is nothing to make.
    Weapon* CreateWeapon(int mods);
    Weapon* CreateWeapon(const Weapon& original);
    Weapon* CreateWeapon(const Weapon& original, int mods);
    // Up to count weapons of distinct templates, each with the player's mod count.
    std::vector<Weapon*> CreateWeapons(int count);
    Glyph* CreateGlyph(bool major);
    Glyph* CreateGlyph(const Glyph& original);
    // Up to count glyphs of distinct templates of that majority.
    std::vector<Glyph*> CreateGlyphs(int count, bool major);

    // --- Mods: each weapon gets a mod once at most.
    void AddMods(Weapon& weapon, int count);
    // Unknown names are skipped.
    void AddMod(Weapon& weapon, const std::string& name);
    void AddMod(Weapon& weapon, const WeaponMod& mod);

    // --- The pools. The setters only change the flags of known templates; UpdateDropTables
    // rebuilds the pools from them.
    void SetGlobalWeaponDrop(const Weapon* weapon, bool drop);
    void SetGlobalWeaponDrop(const std::vector<engine::Ref<Weapon>>& weapons, bool drop);
    void SetGlobalGlyphDrop(const Glyph* glyph, bool drop);
    void SetGlobalGlyphDrop(const std::vector<engine::Ref<Glyph>>& glyphs, bool drop);
    void UpdateDropTables();
    // Every pooled pickup goes out of use; containers first let their items go into the stage
    // being left.
    void ReleasePool();
    // A pooled pickup went out of use.
    void OnPickupFreed(const Loot& loot);

    const std::vector<std::pair<engine::Ref<Weapon>, bool>>& Weapons() const { return _weapons; }
    const std::vector<std::pair<engine::Ref<Glyph>, bool>>& Glyphs() const { return _glyphs; }
    const std::vector<engine::Ref<Weapon>>& WeaponDropPool() const { return _weaponPool; }
    const std::vector<engine::Ref<Glyph>>& GlyphDropPool() const { return _glyphPool; }
    const std::vector<WeaponMod>& WeaponMods() const { return _weaponMods; }
    // Pooled pickups of kind T, made so far.
    template <class T>
    size_t PooledCount() const {
        const Pool* pool = FindPool(typeid(T));
        return pool ? pool->instances.size() : 0;
    }
    template <class T>
    std::vector<T*> Pooled() const {
        std::vector<T*> out;
        if (const Pool* pool = FindPool(typeid(T)))
            for (const engine::Ref<Loot>& loot : pool->instances)
                if (loot) out.push_back(static_cast<T*>(loot.Get()));
        return out;
    }

    template <class V>
    void Visit(V& v) {
        v("_lootReferences", _lootReferences);
        v("_globalDropTable", _globalDropTable, engine::kNotRequired);
    }

private:
    struct Pool {
        std::type_index kind;
        engine::Ref<Loot> original;
        std::vector<engine::Ref<Loot>> instances;
        // Every instance before this one is in use: a burst of drops takes each next one at
        // once instead of walking the whole pool for every coin.
        size_t firstFree = 0;
    };

    const Pool* FindPool(std::type_index kind) const;
    Pool* FindPool(std::type_index kind);
    // The first inactive pickup of the kind, else a new one.
    Loot* Take(std::type_index kind);
    template <class T>
    void DropPickups(engine::Vec3 from, engine::Vec3 target, int count);
    void DropCoins(engine::Vec3 from, engine::Vec3 target, float chance, engine::Vec2 amount,
                   std::type_index kind);
    int PlayerWeaponMods() const;
    void WithholdQuestRewards();

    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnSceneLoading(const SceneLoadingEvent& e);
    void OnGameInstalled(const GameInstalledEvent& e);

    std::vector<engine::Ref<Loot>> _lootReferences;
    engine::Ref<DropTable> _globalDropTable;

    std::vector<std::pair<engine::Ref<Weapon>, bool>> _weapons;
    std::vector<std::pair<engine::Ref<Glyph>, bool>> _glyphs;
    std::vector<WeaponMod> _weaponMods;
    std::vector<engine::Ref<Weapon>> _weaponPool;
    std::vector<engine::Ref<Glyph>> _glyphPool;
    std::vector<Pool> _pools;
    EventSubscriptions _listeners;
};

inline LootManager* Game::Loot() {
    return Get<LootManager>();
}

}  // namespace game
