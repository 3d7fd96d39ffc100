#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"

namespace game {

// An interface element a guided sequence can address by its ID: it is focused, its content shown
// or hidden, or it is scrolled into view. Listed with the quest manager while enabled.
class QuestSequenceTarget final : public engine::Component {
public:
    static constexpr float SCROLL_SPEED = 2.0f;  // of the scroll's progress per second

    const std::string& ID() const { return _idCopy; }
    void SetContentActive(bool active);
    // Scrolls its scroll view so that its centre comes as near the middle of the view as the
    // content allows, in half a second of real time, then calls done. False without a scroll
    // view or a rectangle. An axis whose content is not larger than its view does not move.
    bool TryScroll(std::function<void()> done);

    engine::UIRect* Rect() const { return _rectTransfrom.Get(); }
    game::Window* Window() const { return _window.Get(); }
    engine::Button* Button() const;
    UniversalButton* ButtonView() const { return _universalButtonView.Get(); }
    engine::ScrollRect* Scroll() const { return _scroll.Get(); }
    // Where TryScroll moves the scroll view to.
    engine::Vec2 ScrollGoal() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V& v) {
        v("_id", _id);
        v("_content", _content, engine::kNotRequired);
        v("_rectTransfrom", _rectTransfrom, engine::kNotRequired);
        v("_universalButtonView", _universalButtonView, engine::kNotRequired);
        v("_button", _button, engine::kNotRequired);
        v("_window", _window, engine::kNotRequired);
        v("_scroll", _scroll, engine::kNotRequired);
    }

private:
    engine::Routine ScrollRoutine(engine::Vec2 from, engine::Vec2 goal, std::function<void()> done);

    std::string _id;
    std::string _idCopy;
    engine::Ref<engine::CanvasGroup> _content;
    engine::Ref<engine::UIRect> _rectTransfrom;
    engine::Ref<UniversalButton> _universalButtonView;
    engine::Ref<engine::Button> _button;
    engine::Ref<game::Window> _window;
    engine::Ref<engine::ScrollRect> _scroll;
};

}  // namespace game
