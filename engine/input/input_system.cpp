/*
 * Runs every settling in one of two modes, chosen by whether a supplier is set. Live, the sources
 * push finger events through _both into two trackers that queue them separately, while actions
 * land in _actions and wait in _pendingFixedActions for a fixed step. Played, the sources are
 * still called but their output is thrown away, and the lists come from the supplier. Readers get
 * the fixed or the frame list by asking Time::InFixedStep(), so the same call can answer
 * differently inside a step and outside it.
 */
#include "engine/input/input_system.h"

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Where the sources' events go while a supplier hands on the lists.
class NoTouches final : public TouchSink {
public:
    void Press(int, Vec2, bool) override {}
    void Move(int, Vec2) override {}
    void Release(int) override {}
    void Cancel(int) override {}
};

// The list of the next settling when nothing arrived: the fingers still down, unmoved.
std::vector<Touch> Held(const std::vector<Touch>& touches) {
    std::vector<Touch> held;
    for (Touch t : touches) {
        // An Ended or Canceled touch has already been shown once, which is all it gets; keeping it
        // would turn a lifted finger into a resting one.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
        held.push_back(t);
    }
    return held;
}

}  // namespace

const std::vector<Touch>& InputSystem::Touches() const {
    if (_supplier) return Time::InFixedStep() ? _playedFixed : _playedFrame;
    return Time::InFixedStep() ? _fixed.Touches() : _frame.Touches();
}

const std::vector<InputAction>& InputSystem::Actions() const {
    return Time::InFixedStep() ? _fixedActions : _actions;
}

std::optional<Vec2> InputSystem::HoverPosition() const {
    if (_supplier) return _playedHover;
    // The first source with a position wins, in the order the sources were installed.
    for (auto& source : _sources)
        if (auto position = source->HoverPosition()) return position;
    return std::nullopt;
}

void InputSystem::Notify(AppNotice notice) {
    if (!_supplier) _notices.push_back(notice);
}

void InputSystem::SetSupplier(InputSupplier* supplier) {
    _supplier = supplier;
    // Queued live notices and the last played lists are dropped, so neither leaks across the
    // switch. After it, the played lists stay empty until the first settling.
    _notices.clear();
    _playedFrame.clear();
    _playedFixed.clear();
    _playedHover.reset();
}

void InputSystem::Deliver(const std::vector<AppNotice>& notices) {
    if (notices.empty() || !World::HasCurrent()) return;
    World& world = World::Current();
    for (AppNotice notice : notices) {
        switch (notice) {
            case AppNotice::FocusGained:
                world.NotifyFocus(true);
                break;
            case AppNotice::FocusLost:
                world.NotifyFocus(false);
                break;
            case AppNotice::Paused:
                world.NotifyPause(true);
                break;
            case AppNotice::Resumed:
                world.NotifyPause(false);
                break;
        }
    }
}

std::vector<AppNotice> InputSystem::DeliverNotices() {
    std::vector<AppNotice> notices;
    // Emptied before delivery: a notice raised while the world reacts goes into the fresh queue
    // for the next settling and does not disturb the loop in Deliver. Without a current world the
    // notices are lost, not kept.
    notices.swap(_notices);
    Deliver(notices);
    return notices;
}

InputSettling InputSystem::Settling(bool paused, std::vector<AppNotice> notices) const {
    InputSettling s;
    s.paused = paused;
    s.frameDelta = paused ? Time::State().unscaledDeltaTime : 0.0;
    s.notices = std::move(notices);
    s.touches = paused ? _frame.Touches() : _fixed.Touches();
    s.actions = paused ? _actions : _fixedActions;
    s.hover = HoverPosition();
    s.screenWidth = Screen::Width();
    s.screenHeight = Screen::Height();
    return s;
}

void InputSystem::OnBeginFrame() {
    if (_supplier) {
        BeginFramePlayed();
        return;
    }
    _actions.clear();
    float dt = Time::UnscaledDeltaTime();
    for (auto& source : _sources) source->BeginFrame(_both, _actions, dt);
    _frame.Settle();
    // Decided once per frame, so a time scale changed later in the frame does not alter
    // SettledPaused until the next one.
    _settledPaused = Time::TimeScale() <= 0;
    if (_settledPaused) {
        std::vector<AppNotice> notices = DeliverNotices();
        // Settling the fixed tracker here uses up its queue during the pause. Pending actions are
        // cleared for the same reason, including those left from frames before the pause.
        _fixed.Settle();
        _fixedActions = _actions;
        _pendingFixedActions.clear();
        if (_observer) _observer->Settled(Settling(true, std::move(notices)));
    } else {
        // Appended, because several frames can pass without a fixed step: three frames with one
        // action each give the next step all three, in order.
        _pendingFixedActions.insert(_pendingFixedActions.end(), _actions.begin(), _actions.end());
    }
}

void InputSystem::OnBeginFixedStep() {
    if (_supplier) {
        BeginFixedStepPlayed();
        return;
    }
    std::vector<AppNotice> notices = DeliverNotices();
    for (auto& source : _sources) source->BeginFixedStep(_both, _pendingFixedActions);
    _fixed.Settle();
    // The pending actions become the step's list; the previous step's list comes back in the swap
    // and is emptied to collect the next ones.
    _fixedActions.swap(_pendingFixedActions);
    _pendingFixedActions.clear();
    if (_observer) _observer->Settled(Settling(false, std::move(notices)));
}

void InputSystem::Apply(const InputSettling& settling) {
    Deliver(settling.notices);
    _playedHover = settling.hover;
    // A settling without a size leaves the screen as it is.
    if (settling.screenWidth > 0 && settling.screenHeight > 0)
        Screen::SetSize(settling.screenWidth, settling.screenHeight);
}

void InputSystem::BeginFramePlayed() {
    NoTouches none;
    std::vector<InputAction> dropped;
    float dt = Time::UnscaledDeltaTime();
    // The sources are called even now, so that one that queues its input is drained and does not
    // release it all in a burst when the supplier is gone.
    for (auto& source : _sources) source->BeginFrame(none, dropped, dt);
    _actions.clear();
    _settledPaused = Time::TimeScale() <= 0;
    // In a running frame only the fixed steps ask the supplier, matching what the observer was
    // given. The frame list then stays the one the last step left, and the frame has no actions.
    if (!_settledPaused) return;
    InputSettling s;
    if (_supplier->Next(true, s)) {
        Apply(s);
        _playedFrame = std::move(s.touches);
        _actions = std::move(s.actions);
    } else {
        _playedFrame = Held(_playedFrame);
    }
    _playedFixed = _playedFrame;
    _fixedActions = _actions;
}

void InputSystem::BeginFixedStepPlayed() {
    NoTouches none;
    std::vector<InputAction> dropped;
    for (auto& source : _sources) source->BeginFixedStep(none, dropped);
    InputSettling s;
    if (_supplier->Next(false, s)) {
        Apply(s);
        _playedFixed = std::move(s.touches);
        _fixedActions = std::move(s.actions);
    } else {
        _playedFixed = Held(_playedFixed);
        _fixedActions.clear();
    }
    // Frames read the latest step's touches: after two steps in one frame, updates see the second
    // step's list.
    _playedFrame = _playedFixed;
}

void InputSystem::BothLists::Press(int fingerId, Vec2 position, bool pointer) {
    _a.Press(fingerId, position, pointer);
    _b.Press(fingerId, position, pointer);
}

void InputSystem::BothLists::Move(int fingerId, Vec2 position) {
    _a.Move(fingerId, position);
    _b.Move(fingerId, position);
}

void InputSystem::BothLists::Release(int fingerId) {
    _a.Release(fingerId);
    _b.Release(fingerId);
}

void InputSystem::BothLists::Cancel(int fingerId) {
    _a.Cancel(fingerId);
    _b.Cancel(fingerId);
}

}  // namespace engine
