#include "game/player/register_player_types.h"

#include "engine/reflect/type_registry.h"
#include "game/player/aim_assist.h"
#include "game/player/aim_assist_target.h"
#include "game/player/camera_controller.h"
#include "game/player/crosshair.h"
#include "game/player/input_manager.h"
#include "game/player/player_manager.h"

namespace game {

void RegisterPlayerTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<InputManager>("InputManager");
    types.Register<PlayerManager>("PlayerManager");
    types.Register<CameraController>("CameraController");
    types.Register<Crosshair>("Crosshair");
    types.Register<AimAssist>("AimAssist");
    types.Register<AimAssistTarget>("AimAssistTarget");
}

}  // namespace game
