#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input_action.h"
#include "engine/input/input_settling.h"
#include "engine/input/touch.h"
#include "engine/input/touch_sink.h"
#include "engine/input/touch_source.h"
#include "engine/input/touch_tracker.h"

namespace engine {

// The world's touches and desktop actions, from the installed sources. Both are settled twice
// over: once at the start of every frame (before fixed steps and updates), so every component of
// a frame sees the same list, and once at the start of every fixed step, so that the simulation
// reads what arrived since the previous fixed step whatever the frame rate. While the game is
// paused no fixed step runs and the fixed lists follow the frames: what the fingers and keys did
// during the pause is not replayed to the simulation after it.
//
// Each settling the simulation reads (every fixed step's, and every paused frame's) goes to the
// observer as one InputSettling, with the screen's size, the hover point and the application's
// notices; a supplier hands them on instead of the sources, and the world reads the same.
class InputSystem final : public System {
public:
    // The source of that class, made and installed on first use.
    template <class T>
    T& EnsureSource() {
        for (auto& s : _sources)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        _sources.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSource() const {
        for (auto& s : _sources)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // The fixed step's touches inside a fixed step, the frame's elsewhere.
    const std::vector<Touch>& Touches() const;
    // Actions pressed since the previous frame (inside a fixed step: since the previous fixed
    // step), in the order they were pressed.
    const std::vector<InputAction>& Actions() const;
    // Where a pointer rests without pressing (the mouse over the window), if a source has one.
    std::optional<Vec2> HoverPosition() const;
    // Whether the game was paused when this frame's input settled: then the interface takes its
    // input by frames, else by fixed steps.
    bool SettledPaused() const { return _settledPaused; }

    // The application's notices reach the world at the next settling, before its lists.
    void Notify(AppNotice notice);
    // Not owned; null to stop. A supplier makes the sources' events and the notices fall away.
    void SetObserver(InputObserver* observer) { _observer = observer; }
    void SetSupplier(InputSupplier* supplier);

    SystemOrder Order() const override { return SystemOrder::Input; }
    void OnBeginFrame() override;
    void OnBeginFixedStep() override;

private:
    // Every event reaches both lists.
    class BothLists final : public TouchSink {
    public:
        BothLists(TouchTracker& a, TouchTracker& b) : _a(a), _b(b) {}
        void Press(int fingerId, Vec2 position, bool pointer) override;
        void Move(int fingerId, Vec2 position) override;
        void Release(int fingerId) override;
        void Cancel(int fingerId) override;

    private:
        TouchTracker& _a;
        TouchTracker& _b;
    };

    // Hands the queued notices to the world and returns them.
    std::vector<AppNotice> DeliverNotices();
    void Deliver(const std::vector<AppNotice>& notices);
    InputSettling Settling(bool paused, std::vector<AppNotice> notices) const;
    void BeginFramePlayed();
    void BeginFixedStepPlayed();
    void Apply(const InputSettling& settling);

    TouchTracker _frame;
    TouchTracker _fixed;
    BothLists _both{_frame, _fixed};
    std::vector<std::unique_ptr<TouchSource>> _sources;
    std::vector<InputAction> _actions;
    std::vector<InputAction> _fixedActions;
    std::vector<InputAction> _pendingFixedActions;  // for the next fixed step
    bool _settledPaused = false;
    std::vector<AppNotice> _notices;
    InputObserver* _observer = nullptr;
    InputSupplier* _supplier = nullptr;
    // What the supplier handed on: the lists read in its place.
    std::vector<Touch> _playedFrame;
    std::vector<Touch> _playedFixed;
    std::optional<Vec2> _playedHover;
};

}  // namespace engine
