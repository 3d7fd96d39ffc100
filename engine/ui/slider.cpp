/*
 * Holds a value within a range and shows it by moving the anchors of the fill and the handle. Keys
 * and pointer both end in SetValue, which constrains, stores, redraws and then notifies.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_focus.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    _minValue = min;
    // A reversed range collapses to the single value min.
    _maxValue = max < min ? min : max;
    SetValue(_value, false);
}

float Slider::Constrain(float value) const {
    // Comparisons with NaN are false, so it would pass through both bounds.
    if (std::isnan(value)) value = _minValue;
    value = std::min(std::max(value, _minValue), _maxValue);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value, bool notify) {
    float constrained = Constrain(value);
    // Compared after constraining, so pushing past an end does not notify again.
    bool changed = constrained != _value;
    _value = constrained;
    ShowValue();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    float span = _maxValue - _minValue;
    return span > 0 ? Clamp01((_value - _minValue) / span) : 0.0f;
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(_minValue + (_maxValue - _minValue) * Clamp01(t), notify);
}

bool Slider::OnNavigate(FocusDirection direction) {
    if (direction != FocusDirection::Left && direction != FocusDirection::Right) return false;
    // Reported as used, so focus stays put.
    if (!IsInteractable()) return true;
    float step = (_maxValue - _minValue) / 10.0f;
    // A whole-number range of 0 to 3 gives a step of 0.3, which rounds to 0; the minimum of 1
    // keeps the keys working.
    if (_wholeNumbers) step = std::max(1.0f, std::round(step));
    SetValue(_value + (direction == FocusDirection::Right ? step : -step));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    const UIRect* rect = GetComponent<UIRect>();
    std::optional<Rect> area = rect ? rect->ScreenRect() : std::nullopt;
    if (!area || area->size.x <= 0) return;
    // With a left edge of 100 and a width of 200, x = 150 gives 0.25.
    SetNormalizedValue((screenPoint.x - area->min.x) / area->size.x);
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    if (UIRect* fill = _fillRect.Get()) {
        fill->SetAnchors({0, 0}, {t, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (UIRect* handle = _handleRect.Get()) {
        handle->SetAnchors({t, 0}, {t, 1});
        handle->SetAnchoredPosition({0, 0});
    }
}

}  // namespace engine
