/*
 * Enters the run's managers and other run types in the type registry, each under its class name,
 * then adds the run's content checks. A repeated call adds the checks just once, as
 * AddRunContentChecks remembers that it has run.
 */
#include "game/run/register_run_types.h"

#include "engine/reflect/type_registry.h"
#include "game/run/chest_objective_unlock.h"
#include "game/run/objective_manager.h"
#include "game/run/player_trigger.h"
#include "game/run/run_content_checks.h"
#include "game/run/spawn_point.h"
#include "game/run/stage_controller.h"
#include "game/run/stage_manager.h"

namespace game {

void RegisterRunTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<ObjectiveManager>("ObjectiveManager");
    types.Register<StageManager>("StageManager");
    types.Register<StageController>("StageController");
    types.Register<SpawnPoint>("SpawnPoint");
    types.Register<PlayerTrigger>("PlayerTrigger");
    types.Register<ChestObjectiveUnlock>("ChestObjectiveUnlock");
    AddRunContentChecks();
}

}  // namespace game
