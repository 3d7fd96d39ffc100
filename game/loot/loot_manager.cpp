#include "game/loot/loot_manager.h"

#include "engine/core/log.h"
#include "game/loot/drop_table.h"

namespace game {

void LootManager::Drop(engine::Vec3 point, const DropTable& table) {
    // The pickups come with the loot subsystem; until then the roll is only reported.
    engine::LogInfo("[LootManager] Drop from {} at ({:.2f}, {:.2f}, {:.2f})", table.Name(), point.x,
                    point.y, point.z);
}

}  // namespace game
