/*
 * Swaps a UIRect between two stored layouts as the screen's orientation changes. Awake must run
 * before the first Apply, since it is what captures the authored layout to return to.
 */
#include "game/presentation/portrait_rect.h"

#include "engine/core/scene_object.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace game {

bool PortraitRect::Portrait() {
    // A square screen counts as landscape.
    return engine::Screen::Height() > engine::Screen::Width();
}

PortraitRect::Layout PortraitRect::Of(const engine::UIRect& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(),
            rect.SizeDelta()};
}

void PortraitRect::Put(engine::UIRect& rect, const Layout& layout) {
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    rect.SetSizeDelta(layout.sizeDelta);
}

void PortraitRect::Awake() {
    if (const auto* rect = Owner().GetComponent<engine::UIRect>()) _landscape = Of(*rect);
}

void PortraitRect::Apply() {
    auto* rect = Owner().GetComponent<engine::UIRect>();
    const bool portrait = Portrait();
    // The rect is written only when the orientation flips. The flag starts as false, so the
    // authored layout stands untouched on a landscape screen.
    if (!rect || portrait == _shownPortrait) return;
    _shownPortrait = portrait;
    Put(*rect, portrait ? _portrait : _landscape);
}

}  // namespace game
