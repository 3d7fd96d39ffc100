#pragma once

#include "engine/core/component.h"

namespace vell {

// Put on an object of a scene to make it survive scene changes once it awakes.
class KeepAcrossScenes final : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}

    void Awake() override;
};

}  // namespace vell
