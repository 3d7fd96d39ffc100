#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// The component of every fighting figure. Content names a character by the template that carries
// it; playable characters are matched by Name.
class Character : public engine::Component {
public:
    std::string Name = "Character";

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
    }
};

}  // namespace game
