#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input_action.h"
#include "engine/input/touch.h"
#include "engine/input/touch_source.h"
#include "engine/input/touch_tracker.h"

namespace engine {

// The world's touches and desktop actions, settled once at the start of every frame (before fixed
// steps and updates) from the installed sources, so every component of a frame sees the same list.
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

    const std::vector<Touch>& Touches() const { return _tracker.Touches(); }
    // Actions pressed since the previous frame, in the order they were pressed.
    const std::vector<InputAction>& Actions() const { return _actions; }

    SystemOrder Order() const override { return SystemOrder::Input; }
    void OnBeginFrame() override;

private:
    TouchTracker _tracker;
    std::vector<std::unique_ptr<TouchSource>> _sources;
    std::vector<InputAction> _actions;
};

}  // namespace engine
