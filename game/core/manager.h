#pragma once

#include "engine/core/component.h"

namespace game {

// One component per game subsystem, set up once by the game root and never torn down. A manager
// keeps no reference to the root; it reaches the others through Game's accessors.
class Manager : public engine::Component {
public:
    // The one-time set-up: subscribe to game events, read data tables.
    virtual void Install() = 0;
};

}  // namespace game
