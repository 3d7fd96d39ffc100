#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace engine {

// The project's physics set-up, applied to a world with Physics::ApplySettings.
class PhysicsSettings : public Asset {
public:
    Vec3 Gravity() const { return _gravity; }
    void SetGravity(Vec3 gravity) { _gravity = gravity; }
    // Names by layer; layers past the end of the list have none.
    const std::vector<std::string>& LayerNames() const { return _layerNames; }
    void SetLayerNames(std::vector<std::string> names) { _layerNames = std::move(names); }
    // Entry i: the layers that layer i collides with. Layers past the end collide with all. A pair
    // collides only when both of its entries allow it.
    const std::vector<LayerMask>& CollisionMasks() const { return _collisionMasks; }
    void SetCollisionMasks(std::vector<LayerMask> masks) { _collisionMasks = std::move(masks); }

    template <class V>
    void Visit(V& v) {
        v("_gravity", _gravity);
        v("_layerNames", _layerNames);
        v("_collisionMasks", _collisionMasks);
    }

private:
    Vec3 _gravity{0, -9.81f, 0};
    std::vector<std::string> _layerNames;
    std::vector<LayerMask> _collisionMasks;
};

}  // namespace engine
