#pragma once

#include "engine/core/component.h"

namespace engine {

// Where the world is heard from. The first enabled listener hears; without one the main camera
// does, and without a camera the origin, facing +Z.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Visit(V&) {}
};

}  // namespace engine
