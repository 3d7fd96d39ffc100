/*
 * Lets a guided sequence address an interface element. Enabling lists the element with the quest
 * manager and disabling takes it off; in between, a sequence step can show its content, ask for
 * its button or scroll to it. TryScroll works out the goal once and hands it to ScrollRoutine,
 * which moves the view frame by frame and then calls back.
 */
#include "game/progression/quest_sequence_target.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/time/time.h"
#include "game/presentation/universal_button.h"
#include "game/presentation/window.h"
#include "game/progression/quest_manager.h"

namespace game {

void QuestSequenceTarget::Awake() {
    // ID() returns this copy, so it is empty until Awake has run.
    _idCopy = _id;
}

void QuestSequenceTarget::OnEnable() {
    QuestManager::AddQuestSequenceTarget(*this);
}

void QuestSequenceTarget::OnDisable() {
    QuestManager::RemoveQuestSequenceTarget(*this);
}

engine::Button* QuestSequenceTarget::Button() const {
    if (engine::Button* button = _button.Get()) return button;
    const UniversalButton* view = _universalButtonView.Get();
    return view ? view->Button() : nullptr;
}

void QuestSequenceTarget::SetContentActive(bool active) {
    engine::CanvasGroup* content = _content.Get();
    if (!content) return;
    // By its opacity alone: a target inside stays registered while hidden.
    content->SetAlpha(active ? 1.0f : 0.0f);
    // Hidden content must not catch presses meant for what lies behind it.
    content->SetBlocksRaycasts(active);
}

engine::Vec2 QuestSequenceTarget::ScrollGoal() const {
    const engine::ScrollRect* scroll = _scroll.Get();
    const engine::UIRect* rect = _rectTransfrom.Get();
    const engine::UIRect* content = scroll ? scroll->Content() : nullptr;
    const engine::UIRect* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!rect || !content || !viewport) return engine::Vec2(0);
    const engine::Rect c = content->CanvasRect(), v = viewport->CanvasRect();
    const engine::Vec2 centre = rect->CanvasRect().Center();
    engine::Vec2 goal = scroll->NormalizedPosition();
    // From the content's start (left, top) to the target's centre, less half the view: the
    // offset that puts the centre in the middle.
    const engine::Vec2 along{centre.x - c.min.x, c.Max().y - centre.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = c.size[axis] - v.size[axis];
        if (travel <= 0) continue;  // the content fits: that axis stays
        // With content 1000 long, a view of 400 and a centre at 500: (500 - 200) / 600 = 0.5. A
        // centre at 100 gives a negative value, clamped to 0.
        goal[axis] = std::clamp((along[axis] - v.size[axis] / 2) / travel, 0.0f, 1.0f);
    }
    return goal;
}

bool QuestSequenceTarget::TryScroll(std::function<void()> done) {
    engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll || !_rectTransfrom) return false;
    // Two scrolls would pull the view against each other. The callback of the one stopped here is
    // not called.
    StopAllRoutines();
    StartRoutine(ScrollRoutine(scroll->NormalizedPosition(), ScrollGoal(), std::move(done)));
    return true;
}

engine::Routine QuestSequenceTarget::ScrollRoutine(engine::Vec2 from, engine::Vec2 goal,
                                                   std::function<void()> done) {
    float t = 0;
    while (true) {
        // Fetched again after each wait, since the view may have gone meanwhile.
        engine::ScrollRect* scroll = _scroll.Get();
        if (!scroll) co_return;
        if (t >= 1) {
            scroll->SetNormalizedPosition(goal);
            break;
        }
        scroll->SetNormalizedPosition(from + (goal - from) * t);
        co_await engine::NextFrame{};
        t += SCROLL_SPEED * engine::Time::UnscaledDeltaTime();
    }
    if (done) done();
}

}  // namespace game
