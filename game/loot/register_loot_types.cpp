/*
 * Ties the loot classes to the names the type registry knows them by, then adds the content checks
 * of loot.
 */
#include "game/loot/register_loot_types.h"

#include "engine/reflect/type_registry.h"
#include "game/loot/chest.h"
#include "game/loot/chest_cursed.h"
#include "game/loot/consumable.h"
#include "game/loot/drop_table.h"
#include "game/loot/item_container.h"
#include "game/loot/loot_content_checks.h"
#include "game/loot/loot_manager.h"
#include "game/loot/merchant.h"
#include "game/loot/pickups.h"

namespace game {

void RegisterLootTypes() {
    auto& types = engine::TypeRegistry::Get();
    // The names are written out by hand, so renaming a class does not change the name it is
    // registered under; a new loot type needs its own line here.
    types.Register<DropTable>("DropTable");
    types.Register<LootManager>("LootManager");
    types.Register<Gold>("Gold");
    types.Register<Essence>("Essence");
    types.Register<Health>("Health");
    types.Register<Ammo>("Ammo");
    types.Register<ItemContainer>("ItemContainer");
    types.Register<Chest>("Chest");
    types.Register<ChestCursed>("ChestCursed");
    types.Register<Consumable>("Consumable");
    types.Register<Merchant>("Merchant");
    AddLootContentChecks();
}

}  // namespace game
