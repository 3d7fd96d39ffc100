/*
 * Ties six component classes to the strings that stand for them in the type registry. Content
 * refers to a class by its string, so changing one here breaks content that still uses the old
 * spelling.
 */
#include "game/core/register_core_types.h"

#include "engine/reflect/type_registry.h"
#include "game/core/game.h"
#include "game/core/game_loader.h"
#include "game/core/loading_screen.h"
#include "game/core/performance_manager.h"
#include "game/core/tutorial_manager.h"
#include "game/core/vfx_manager.h"

namespace game {

void RegisterCoreTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<Game>("Game");
    types.Register<GameLoader>("GameLoader");
    types.Register<LoadingScreen>("LoadingScreen");
    types.Register<PerformanceManager>("PerformanceManager");
    types.Register<TutorialManager>("TutorialManager");
    types.Register<VFXManager>("VFXManager");
}

}  // namespace game
