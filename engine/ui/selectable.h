#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The tint of a widget's target graphic in each state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Color Of(SelectionState state) const;

    template <class V>
    void Visit(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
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
};

}  // namespace engine
