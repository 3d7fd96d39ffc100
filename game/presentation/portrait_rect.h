#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class UIRect;
}

namespace game {

// An interface element laid out anew for a screen taller than wide (a phone held upright): the
// element's UIRect as authored is its landscape layout, and these values take its place while the
// screen is in portrait. Looked at every frame, so turning the phone or resizing the window moves
// the element at once.
class PortraitRect : public engine::Component {
public:
    static bool Portrait();

    void Awake() override;
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

    template <class V>
    void Visit(V& v) {
        v("_anchorMin", _portrait.anchorMin);
        v("_anchorMax", _portrait.anchorMax);
        v("_pivot", _portrait.pivot);
        v("_anchoredPosition", _portrait.anchoredPosition);
        v("_sizeDelta", _portrait.sizeDelta);
    }

private:
    struct Layout {
        engine::Vec2 anchorMin{0.5f};
        engine::Vec2 anchorMax{0.5f};
        engine::Vec2 pivot{0.5f};
        engine::Vec2 anchoredPosition{0};
        engine::Vec2 sizeDelta{100};
    };
    static Layout Of(const engine::UIRect& rect);
    static void Put(engine::UIRect& rect, const Layout& layout);
    void Apply();

    Layout _portrait;
    Layout _landscape;
    bool _shownPortrait = false;
};

}  // namespace game
