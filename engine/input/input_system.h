#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input_action.h"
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

    TouchTracker _frame;
    TouchTracker _fixed;
    BothLists _both{_frame, _fixed};
    std::vector<std::unique_ptr<TouchSource>> _sources;
    std::vector<InputAction> _actions;
    std::vector<InputAction> _fixedActions;
    std::vector<InputAction> _pendingFixedActions;  // for the next fixed step
    bool _settledPaused = false;
};

}  // namespace engine
