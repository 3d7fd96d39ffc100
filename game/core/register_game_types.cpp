/*
 * Gathers the registration of all modules behind one call, so a program has a single function to
 * run before it reads content. Each module keeps its own list of classes: a new component goes
 * into its module's function, and this file changes only when a whole module is added or removed.
 */
#include "game/core/register_game_types.h"

#include "game/combat/register_combat_types.h"
#include "game/core/register_core_types.h"
#include "game/core/tables/register_table_types.h"
#include "game/loot/register_loot_types.h"
#include "game/persistence/register_persistence_types.h"
#include "game/player/register_player_types.h"
#include "game/presentation/presentation_types.h"
#include "game/progression/register_progression_types.h"
#include "game/run/register_run_types.h"
#include "scene_effects/register_scene_effects_types.h"
#include "vell/analytics/register_analytics_types.h"
#include "vell/build_config/register_build_config_types.h"
#include "vell/tools/register_tools_types.h"

namespace game {

void RegisterGameTypes() {
    vell::RegisterToolsTypes();
    vell::RegisterBuildConfigTypes();
    vell::RegisterAnalyticsTypes();
    RegisterCoreTypes();
    RegisterTableTypes();
    RegisterPersistenceTypes();
    RegisterCombatTypes();
    RegisterPlayerTypes();
    RegisterRunTypes();
    RegisterLootTypes();
    RegisterProgressionTypes();
    RegisterPresentationTypes();
    scene_effects::RegisterSceneEffectsTypes();
}

}  // namespace game
