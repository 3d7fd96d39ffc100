#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class FocusDirection;

// The tint of a widget's target graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The keys' and the gamepad's focus: warm, so that it shows on light and dark widgets.
    Color selectedColor{1.0f, 0.82f, 0.38f, 1};

    Color Of(SelectionState state) const;

    template <class V>
    void Visit(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("selectedColor", selectedColor);
    }
};

// Base of the widgets a finger works (buttons, toggles, sliders): an interactable flag, which the
// canvas groups above can override, and the state colours put on the target graphic. A widget
// that is not interactable ignores pointers.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    // Marks it as the highlighted one (a selected tab, a chosen entry).
    bool Highlighted() const { return _highlighted; }
    void SetHighlighted(bool highlighted);
    // The mouse rests on it (the interface's hover pass sets it).
    bool Hovered() const { return _hovered; }
    void SetHovered(bool hovered);
    // The keys and the gamepad work it (UIFocus sets it).
    bool Focused() const { return _focused; }
    void SetFocused(bool focused);

    // What Enter or the gamepad's A does to it: a button clicks, a toggle flips.
    virtual void OnSubmit() {}
    // A direction while focused; true when the widget used it (a slider steps), false to let the
    // focus move on.
    virtual bool OnNavigate(FocusDirection) { return false; }

    SelectionState State() const;
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    unsigned Events() const override { return kPointerDown; }
    bool AcceptsPointers() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    void Awake() override;
    void OnEnable() override { ApplyColor(); }
    void OnDisable() override;
    // The canvas groups can change without telling: the colour follows every frame.
    void LateUpdate() override { ApplyColor(); }

    template <class V>
    void Visit(V& v) {
        v("_interactable", _interactable);
        v("_colors", _colors);
        v("_targetGraphic", _targetGraphic);
    }

protected:
    Selectable() = default;
    void ApplyColor();

private:
    bool _interactable = true;
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _pressed = false;
    bool _highlighted = false;
    bool _hovered = false;
    bool _focused = false;
};

}  // namespace engine
