#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_action.h"
#include "engine/input/touch.h"

namespace engine {

// What the application tells the world about itself: the window gained or lost the keyboard, or
// was minimised and restored. The input system hands these on with the fingers, at a settling,
// so that they reach the simulation between the same two fixed steps whatever the frame rate.
enum class AppNotice : uint8_t { FocusGained, FocusLost, Paused, Resumed };

// Everything one settling of the input handed the world: a fixed step's lists, or, while the
// game is paused and no fixed step runs, a frame's, with the frame's real length (a pause's fades
// and scene loads go by it). What is recorded of a run, and what its replay hands on instead.
struct InputSettling {
    bool paused = false;
    double frameDelta = 0;           // of a paused frame
    std::vector<AppNotice> notices;  // delivered before the lists are read
    std::vector<Touch> touches;
    std::vector<InputAction> actions;
    std::optional<Vec2> hover;
    int screenWidth = 0;
    int screenHeight = 0;

    bool operator==(const InputSettling&) const = default;
};

// Sees every settling as it is handed on: a recorder.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void Settled(const InputSettling& settling) = 0;
};

// Hands on settlings in place of the sources: a replay. The sources still run, into nothing.
class InputSupplier {
public:
    virtual ~InputSupplier() = default;
    // The next settling, paused (a frame's) or not (a fixed step's); false when there is none of
    // that kind, and the fingers stay as they were.
    virtual bool Next(bool paused, InputSettling& settling) = 0;
};

}  // namespace engine
