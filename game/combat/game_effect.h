#pragma once

#include "engine/core/component.h"

namespace game {

// A visual effect with its sound, played by name from character events.
class GameEffect : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}
};

}  // namespace game
