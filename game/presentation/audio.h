#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// A sound template; the audio manager keys sounds by the template's name.
class Audio : public engine::Component {
public:
    const std::string& DisplayName() const { return _name; }

    template <class V>
    void Visit(V& v) {
        v("_name", _name);
    }

private:
    std::string _name;
};

}  // namespace game
