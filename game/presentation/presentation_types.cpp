#include "game/presentation/presentation_types.h"

#include "engine/reflect/type_registry.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/floating_text_manager.h"
#include "game/presentation/localization_manager.h"
#include "game/presentation/ui_manager.h"

namespace game {

void RegisterPresentationTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<AudioManager>("AudioManager");
    types.Register<FloatingTextManager>("FloatingTextManager");
    types.Register<LocalizationManager>("LocalizationManager");
    types.Register<UIManager>("UIManager");
}

}  // namespace game
