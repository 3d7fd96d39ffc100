/*
 * Flips a stored state on a click or submit while interactable, and shows or hides the graphic's
 * object before listeners hear of the change.
 */
#include "engine/ui/toggle.h"

#include "engine/core/scene_object.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) return;
    _isOn = on;
    ShowGraphic();
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = _graphic.Get()) g->Owner().SetActive(_isOn);
}

}  // namespace engine
