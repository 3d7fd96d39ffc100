#include "game/core/register_game_types.h"

#include "game/combat/combat_types.h"
#include "game/core/core_types.h"
#include "game/core/tables/register_table_types.h"
#include "game/loot/loot_types.h"
#include "game/persistence/persistence_types.h"
#include "game/player/player_types.h"
#include "game/presentation/presentation_types.h"
#include "game/progression/progression_types.h"
#include "game/run/run_types.h"
#include "vell/tools/register_tools_types.h"

namespace game {

void RegisterGameTypes() {
    vell::RegisterToolsTypes();
    RegisterCoreTypes();
    RegisterTableTypes();
    RegisterPersistenceTypes();
    RegisterCombatTypes();
    RegisterPlayerTypes();
    RegisterRunTypes();
    RegisterLootTypes();
    RegisterProgressionTypes();
    RegisterPresentationTypes();
}

}  // namespace game
