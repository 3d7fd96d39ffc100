#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presentation/alpha_curve.h"
#include "game/presentation/notification_type.h"

namespace game {

// The view of one notice: its text, the image its colour goes on and its opacity group.
struct NotificationViewParts {
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::Image> Background;
    engine::Ref<engine::CanvasGroup> Group;

    template <class V>
    void Visit(V& v) {
        v("Text", Text);
        v("Background", Background);
        v("Group", Group);
    }
};

// Short notices shown one after another. Their display time runs on real time, so a notice over
// a pausing window leaves as it would elsewhere.
class ScreenNotification : public engine::Component {
public:
    static constexpr float RAISED_POSITION = 70.0f;

    // Queues the text unless a queued notice (the one shown included) has exactly that text.
    void Show(const std::string& text, NotificationType type);
    bool Showing() const { return _showing; }
    size_t Queued() const { return _queue.size(); }

    void Start() override;
    void Update() override;

    template <class V>
    void Visit(V& v) {
        v("_notifictaionView", _notifictaionView);
        v("_time", _time);
        v("_successColor", _successColor);
        v("_infoColor", _infoColor);
        v("_warningColor", _warningColor);
        v("_dangerColor", _dangerColor);
        v("_alphaCurve", _alphaCurve);
    }

private:
    void ShowFirst();
    void SetViewActive(bool active);

    NotificationViewParts _notifictaionView;
    float _time = 2;
    engine::Color _successColor{0.2f, 0.7f, 0.3f, 1};
    engine::Color _infoColor{0.2f, 0.45f, 0.8f, 1};
    engine::Color _warningColor{0.9f, 0.6f, 0.1f, 1};
    engine::Color _dangerColor{0.8f, 0.15f, 0.15f, 1};
    AlphaCurve _alphaCurve;
    std::deque<std::pair<std::string, NotificationType>> _queue;
    bool _showing = false;
    float _timer = 0;
};

}  // namespace game
