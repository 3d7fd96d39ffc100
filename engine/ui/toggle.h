#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_callbacks.h"

namespace engine {

// An on/off switch: a click flips it; its graphic (a check mark) is shown while it is on.
class Toggle final : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    // Tells the listeners only of a real change, and only when asked to.
    void SetIsOn(bool on, bool notify = true);
    UICallbacks<bool>& OnValueChanged() { return _onValueChanged; }

    unsigned Events() const override { return kPointerDown | kPointerClick; }
    void OnPointerClick(const PointerEvent&) override;
    void OnSubmit() override;
    void Start() override { ShowGraphic(); }

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
        v("_isOn", _isOn);
        v("_graphic", _graphic);
    }

private:
    void ShowGraphic();
    bool _isOn = false;
    Ref<Graphic> _graphic;
    UICallbacks<bool> _onValueChanged;
};

}  // namespace engine
