/*
 * Keeps a widget's interaction flags and turns them into one state, whose colour goes to the
 * target graphic. Each setter and pointer event changes its flag first and then calls ApplyColor,
 * which works the state out again from all the flags.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
        case SelectionState::Normal:
            break;
    }
    return normalColor;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Dropped here so that the widget does not come back looking pressed when it is made
    // interactable again.
    if (!interactable) _pressed = false;
    ApplyColor();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::StateOf(Owner()).interactable;
}

void Selectable::SetHighlighted(bool highlighted) {
    _highlighted = highlighted;
    ApplyColor();
}

void Selectable::SetHovered(bool hovered) {
    _hovered = hovered;
    ApplyColor();
}

void Selectable::SetFocused(bool focused) {
    _focused = focused;
    ApplyColor();
}

// The order is the priority: a widget both focused and pressed shows Pressed, and a disabled one
// hides every other flag.
SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_focused) return SelectionState::Selected;
    if (_highlighted || _hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyColor();
}

void Selectable::Awake() {
    // A graphic that is already set is kept.
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Highlight and focus survive disabling.
    _pressed = false;
    _hovered = false;
    ApplyColor();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyColor();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Runs even when the widget is not interactable, so a press cannot stick if it was disabled
    // meanwhile.
    _pressed = false;
    ApplyColor();
}

void Selectable::ApplyColor() {
    if (Graphic* g = _targetGraphic.Get()) g->SetColor(_colors.Of(State()));
}

}  // namespace engine
