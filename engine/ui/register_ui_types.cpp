/*
 * Enters each interface component type in the shared type registry under a string key, one call
 * per type. The template argument picks the C++ type and the string is the name that content uses
 * for it, so the two have to be kept in step by hand.
 */
#include "engine/ui/register_ui_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_hole.h"
#include "engine/ui/image.h"
#include "engine/ui/input_blocker.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/tab_group.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tooltip.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void RegisterUiTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    // The keys are plain literals: a class can be renamed in C++ while its string stays, but
    // changing a string cuts off content that uses the old one.
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<UIRect>("UIRect");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<Slider>("Slider");
    registry.Register<TabGroup>("TabGroup");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<RectMask>("RectMask");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<InputBlocker>("InputBlocker");
    registry.Register<FocusHole>("FocusHole");
    registry.Register<Tooltip>("Tooltip");
    registry.Register<UIList>("UIList");
}

}  // namespace engine
