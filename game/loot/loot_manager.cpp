// The loot manager's set-up, drops and pickup pools.
#include "game/loot/loot_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/instantiate.h"
#include "game/combat/character.h"
#include "game/combat/weapon.h"
#include "game/core/chance_to_count.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/core_events.h"
#include "game/core/events/run_events.h"
#include "game/core/tables/drop_ignore_table.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/core/tables/weapons_table.h"
#include "game/loot/drop_table.h"
#include "game/loot/item.h"
#include "game/loot/item_container.h"
#include "game/loot/pickups.h"
#include "game/player/player_manager.h"
#include "game/progression/glyph.h"
#include "game/progression/quest_manager.h"

namespace game {
namespace {

// A new template starts as droppable. One already known is left as it is, so a template listed
// twice in a table is no likelier to be picked and keeps its flag.
template <class T>
void AddOnce(std::vector<std::pair<engine::Ref<T>, bool>>& map, T* original) {
    if (!original) return;
    for (const auto& [known, drop] : map)
        if (known.Get() == original) return;
    map.emplace_back(original, true);
}

bool Contains(LootManager::LootFilter filter, LootManager::LootType type) {
    return std::find(filter.begin(), filter.end(), type) != filter.end();
}

}  // namespace

// The qualified name reaches the free function; a plain ChanceToCount would find this member and
// call itself without end.
int LootManager::ChanceToCount(float chance) {
    return game::ChanceToCount(chance);
}

// The order matters: templates must be known before the ignore table and the quests clear their
// flags, because the setters skip unknown ones. Only flags are set here; the drop pools are built
// from them in OnGameInstalled. Each table may be missing, and its step is then skipped.
void LootManager::Install() {
    const CoreManager* core = Game::Core();
    if (const auto* table = core ? core->Get<WeaponsTable>() : nullptr)
        for (const engine::Ref<Weapon>& weapon : table->Weapons) AddOnce(_weapons, weapon.Get());
    if (const auto* table = core ? core->Get<WeaponModsTable>() : nullptr)
        _weaponMods = table->WeaponMods;
    if (const auto* table = core ? core->Get<GlyphsTable>() : nullptr)
        for (const engine::Ref<Glyph>& glyph : table->Glyphs) AddOnce(_glyphs, glyph.Get());
    if (const auto* table = core ? core->Get<DropIgnoreTable>() : nullptr)
        for (const engine::Ref<Item>& item : table->Items) {
            // Items that are neither weapons nor glyphs have no drop flag here and are passed
            // over.
            if (const auto* weapon = item ? item->Is<Weapon>() : nullptr)
                SetGlobalWeaponDrop(weapon, false);
            else if (const auto* glyph = item ? item->Is<Glyph>() : nullptr)
                SetGlobalGlyphDrop(glyph, false);
        }

    _pools.clear();
    // A pool is keyed by the exact type of its template, so of two references of the same type
    // only the first gets one.
    for (const engine::Ref<Loot>& reference : _lootReferences)
        if (const Loot* loot = reference.Get(); loot && !FindPool(typeid(*loot)))
            _pools.push_back({typeid(*loot), reference, {}});

    WithholdQuestRewards();

    _listeners.Add(this, &LootManager::OnCharacterDied);
    _listeners.Add(this, &LootManager::OnSceneLoading);
    _listeners.Add(this, &LootManager::OnGameInstalled);
}

void LootManager::WithholdQuestRewards() {
    // Quest rewards drop only once their quest is done; the quest manager puts them back when a
    // quest completes.
    const CoreManager* core = Game::Core();
    const auto* quests = core ? core->Get<QuestsTable>() : nullptr;
    if (!quests) return;
    for (const engine::Ref<Quest>& quest : quests->Quests) {
        // Flags are only ever cleared here, so a reward shared by a finished and an unfinished
        // quest is withheld.
        if (!quest || QuestManager::RequirementsMet({quest}, false)) continue;
        SetGlobalWeaponDrop(quest->WeaponRewards, false);
        SetGlobalGlyphDrop(quest->GlyphRewards, false);
    }
}

// --- Events.

void LootManager::OnCharacterDied(const CharacterDiedEvent& e) {
    const Character* character = e.Character;
    const DropTable* table = _globalDropTable.Get();
    if (!character || character->CharacterOwner != CharacterOwner::Enemy || !table) return;
    // A drop of the character's own table is its CharacterDrop's to make.
    const LootFilter filter = character->Type == CharacterType::Summon
                                  ? LootFilter(LOOT_FILTER_SUMMON)
                                  : LootFilter(LOOT_FILTER_DEFAULT);
    // The drop flies from the body socket towards the character's own position. A summon's filter
    // holds only Consumable, so it can give ammo but no coins, weapons or glyphs.
    Drop(character->BodySocket(), character->Owner().Position(), *table, filter);
}

void LootManager::OnSceneLoading(const SceneLoadingEvent&) {
    // The pickups live under the manager and outlast the scene, so those still lying about would
    // otherwise stay active in the next one.
    ReleasePool();
}

void LootManager::OnGameInstalled(const GameInstalledEvent&) {
    UpdateDropTables();
}

// --- Drops.

void LootManager::Drop(engine::Vec3 from, engine::Vec3 target, const DropTable& table,
                       LootFilter filter) {
    // The filter decides which groups are rolled at all; within a group each kind has its own
    // chance and is rolled independently.
    if (Contains(filter, LootType::Currency)) {
        DropCoins(from, target, table.GoldChance, table.GoldAmount, typeid(Gold));
        DropCoins(from, target, table.EssenceChance, table.EssenceAmount, typeid(Essence));
    }
    if (Contains(filter, LootType::Consumable))
        DropPickups<Ammo>(from, target, ChanceToCount(table.AmmoChance));
    if (Contains(filter, LootType::Item)) {
        // The count is rolled once, in the loop's initialiser; in the condition it would be rolled
        // anew on every pass. Each weapon is picked from the full pool, so one drop can hold the
        // same template twice.
        for (int i = 0, n = ChanceToCount(table.WeaponChance); i < n; ++i)
            if (Weapon* weapon = CreateWeapon(PlayerWeaponMods())) Throw(from, target, weapon);
        for (int i = 0, n = ChanceToCount(table.GlyphChance); i < n; ++i)
            if (Glyph* glyph = CreateGlyph(false)) Throw(from, target, glyph);
        for (int i = 0, n = ChanceToCount(table.MajorGlyphChance); i < n; ++i)
            if (Glyph* glyph = CreateGlyph(true)) Throw(from, target, glyph);
    }
}

// The chance gives a number of rolls, and each roll draws its own amount: 2 rolls that come to 3
// and 5 coins throw 8 pickups.
void LootManager::DropCoins(engine::Vec3 from, engine::Vec3 target, float chance,
                            engine::Vec2 amount, std::type_index kind) {
    for (int i = 0, n = ChanceToCount(chance); i < n; ++i) {
        // Every coin is a pickup of its own, worth one.
        const float rolled = engine::Random::Range(amount.x, amount.y);
        // Converting a float outside the range of int is undefined, so the amount passes through
        // BoundedCount before the cast. It is rounded, not cut off: 3.6 becomes 4 coins.
        const int coins = static_cast<int>(std::nearbyint(BoundedCount(rolled)));
        for (int c = 0; c < coins; ++c)
            if (Loot* loot = Take(kind)) loot->Drop(from, target);
    }
}

template <class T>
void LootManager::DropPickups(engine::Vec3 from, engine::Vec3 target, int count) {
    for (int i = 0; i < count; ++i)
        if (Loot* loot = Take(typeid(T))) loot->Drop(from, target);
}

void LootManager::Throw(engine::Vec3 from, engine::Vec3 target, Item* item) {
    if (!item) return;
    // The cast relies on Take returning a pickup of exactly the kind asked for; a null result
    // stays null and is handled below.
    auto* container = static_cast<ItemContainer*>(Take(typeid(ItemContainer)));
    if (!container) {
        engine::LogWarning("[LootManager] No item container to throw {} in", item->Name);
        return;
    }
    // The item is in its place inside the container before the drop starts, so it travels along
    // from the first step.
    item->Owner().SetParent(&container->Owner(), false);
    item->ResetTransform();
    container->Drop(from, target);
}

int LootManager::PlayerWeaponMods() const {
    const PlayerManager* player = Game::Player();
    return player ? player->ModedWeaponMods() : 0;
}

// --- Pools.

const LootManager::Pool* LootManager::FindPool(std::type_index kind) const {
    for (const Pool& pool : _pools)
        if (pool.kind == kind) return &pool;
    return nullptr;
}

LootManager::Pool* LootManager::FindPool(std::type_index kind) {
    // Reuses the const search; casting the const away is valid because this object is not const
    // here.
    return const_cast<Pool*>(std::as_const(*this).FindPool(kind));
}

// The pickup comes back inactive, yet firstFree has already moved past it. The caller has to drop
// it at once, which activates it; left inactive, it would break the rule that all instances before
// firstFree are in use.
Loot* LootManager::Take(std::type_index kind) {
    Pool* pool = FindPool(kind);
    if (!pool) {
        engine::LogWarning("[LootManager] No pickup template of kind {}", kind.name());
        return nullptr;
    }
    // The search starts at firstFree and passes over active pickups and empty references. If 0 to
    // 2 are in use and 3 is free, it returns 3 and the next search starts at 4.
    for (size_t i = pool->firstFree; i < pool->instances.size(); ++i)
        if (Loot* l = pool->instances[i].Get(); l && !l->Owner().ActiveSelf()) {
            pool->firstFree = i + 1;
            return l;
        }
    const Loot* original = pool->original.Get();
    if (!original) return nullptr;
    // Under the manager, kept across scene changes; a copy of an inactive template starts out of
    // use.
    engine::SceneObject* object = engine::Instantiate(original->Owner(), &Owner());
    Loot* copy = nullptr;
    if (object) {
        // Done before the copy gets its pool index: with the index still -1, Loot::OnDisable
        // returns early and does not report a pickup that is not in the list yet.
        object->SetActive(false);
        // The exact type is compared, so a component of a derived or other Loot type on the same
        // object is not mistaken for this kind.
        for (const auto& component : object->Components())
            if (auto* loot = dynamic_cast<Loot*>(component.get());
                loot && std::type_index(typeid(*loot)) == kind)
                copy = loot;
    }
    if (copy) {
        // The index is the size before the copy is added: with 4 instances it gets 4, and
        // firstFree becomes 5. Nothing before it was free, and the copy itself is being handed
        // out.
        copy->SetPoolIndex(static_cast<int>(pool->instances.size()));
        pool->instances.emplace_back(copy);
        pool->firstFree = pool->instances.size();
    }
    return copy;
}

// Reached from Loot::OnDisable. An index that is out of range, or whose slot holds another pickup,
// is ignored. firstFree only moves down here: at 7, freeing 2 sets it to 2, and freeing 5 after
// that leaves it at 2, so the earlier gap is not lost.
void LootManager::OnPickupFreed(const Loot& loot) {
    Pool* pool = FindPool(typeid(loot));
    const auto index = static_cast<size_t>(loot.PoolIndex());
    if (pool && index < pool->instances.size() && pool->instances[index].Get() == &loot)
        pool->firstFree = std::min(pool->firstFree, index);
}

void LootManager::ReleasePool() {
    // The base Release deactivates the pickup, which leads through OnDisable to OnPickupFreed.
    // That changes only firstFree and not the lists, so the loops over them stay valid.
    for (Pool& pool : _pools)
        for (const engine::Ref<Loot>& ref : pool.instances)
            if (Loot* loot = ref.Get(); loot && loot->Owner().ActiveSelf()) loot->Release();
}

}  // namespace game
