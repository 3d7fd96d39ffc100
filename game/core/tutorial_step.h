#pragma once

#include "engine/core/component.h"

namespace game {

// One step of a guided tutorial. Steps carry no behaviour of their own yet: the tutorial manager
// only lists them.
class TutorialStep : public engine::Component {
protected:
    TutorialStep() = default;
};

}  // namespace game
