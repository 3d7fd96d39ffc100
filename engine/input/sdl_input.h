#pragma once

#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class DesktopInput;

// Hands the window's SDL keyboard, mouse, touch and game controller events to the desktop input,
// turning window coordinates (y down) into screen pixels (y up). Opens game controllers as they
// are plugged in.
class SdlInput {
public:
    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    ~SdlInput();

    // windowSize in window coordinates, which may differ from pixels on dense screens.
    void Handle(const SDL_Event& event, DesktopInput& input, Vec2 windowSize);

private:
    std::vector<_SDL_GameController*> _pads;
};

}  // namespace engine
