#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "engine/ui/canvas_group.h"

namespace game {

// A full-screen view shown while scenes load, faded as a whole through its canvas group.
class LoadingScreen final : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    // Stores the value and gives it to the canvas group.
    void SetAlpha(float alpha);

    template <class V>
    void Visit(V& v) {
        v("_canvasGroup", _canvasGroup, engine::kRequired);
    }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _alpha = 1;
};

}  // namespace game
