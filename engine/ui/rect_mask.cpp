/*
 * Walks from the object up through its parents and fails at the first enabled mask that misses the
 * point, so nested masks clip to their overlap.
 */
#include "engine/ui/rect_mask.h"

#include <optional>

#include "engine/core/scene_object.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_rect.h"

namespace engine {

bool RectMask::Reaches(const SceneObject& object, float x, float y) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (!mask || !mask->Enabled()) continue;
        const UIRect* rect = o->GetComponent<UIRect>();
        std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
        // A mask with no screen rectangle hides its whole subtree.
        if (!area || !area->Contains({x, y})) return false;
    }
    return true;
}

}  // namespace engine
