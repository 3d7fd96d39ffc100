#include "game/loot/register_loot_types.h"

#include "engine/reflect/type_registry.h"
#include "game/loot/drop_table.h"
#include "game/loot/loot_manager.h"

namespace game {

void RegisterLootTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<DropTable>("DropTable");
    types.Register<LootManager>("LootManager");
}

}  // namespace game
