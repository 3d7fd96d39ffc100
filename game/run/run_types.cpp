/*
 * Enters the objective manager and the stage manager in the engine's type registry, each under its
 * class name.
 */
#include "game/run/run_types.h"

#include "engine/reflect/type_registry.h"
#include "game/run/objective_manager.h"
#include "game/run/stage_manager.h"

namespace game {

void RegisterRunTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<ObjectiveManager>("ObjectiveManager");
    types.Register<StageManager>("StageManager");
}

}  // namespace game
