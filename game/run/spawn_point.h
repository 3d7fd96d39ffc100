#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace game {

// A place in a stage scene: only its position and rotation are read. The colour and the sphere
// size are for editing.
class SpawnPoint final : public engine::Component {
public:
    engine::Vec3 Position() const { return Owner().Position(); }
    engine::Quat Rotation() const { return Owner().Rotation(); }

    template <class V>
    void Visit(V& v) {
        v("_color", _color);
        v("_size", _size);
    }

private:
    engine::Color _color{1, 1, 0, 1};
    float _size = 0.5f;
};

}  // namespace game
