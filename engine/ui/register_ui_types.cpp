#include "engine/ui/register_ui_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<UIRect>("UIRect");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
}

}  // namespace engine
