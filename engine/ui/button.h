#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_callbacks.h"

namespace engine {

// Runs its click listeners when a finger presses and releases it (an interactable one only).
class Button final : public Selectable {
public:
    UICallbacks<>& OnClick() { return _onClick; }
    // What a click does, for code that acts for the finger.
    void Click();

    unsigned Events() const override { return kPointerDown | kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }

    template <class V>
    void Visit(V& v) {
        Selectable::Visit(v);
    }

private:
    UICallbacks<> _onClick;
};

}  // namespace engine
