#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_callbacks.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along the slider's
// rectangle from left to right. Its fill rectangle stretches from the left edge to the value and
// its handle sits at the value.
class Slider final : public Selectable {
public:
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    float Value() const { return _value; }
    // Clamped into the range (and rounded for whole numbers); listeners hear real changes only.
    void SetValue(float value, bool notify = true);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);
    UICallbacks<float>& OnValueChanged() { return _onValueChanged; }

    unsigned Events() const override { return kPointerDown | kPointerDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }
    void Start() override { ShowValue(); }
    // Left and right step a tenth of the range (one for whole numbers, if that is more).
    bool OnNavigate(FocusDirection direction) override;

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
        v("_minValue", _minValue);
        v("_maxValue", _maxValue);
        v("_wholeNumbers", _wholeNumbers);
        v("_value", _value);
        v("_fillRect", _fillRect);
        v("_handleRect", _handleRect);
    }

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void ShowValue();

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<UIRect> _fillRect;
    Ref<UIRect> _handleRect;
    UICallbacks<float> _onValueChanged;
};

}  // namespace engine
