#pragma once

#include <array>

#include "engine/physics/layer_mask.h"

namespace engine {

// Which pairs of layers collide and meet in triggers. Symmetric; every pair collides at first.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { _masks.fill(kAllLayers); }

    bool Collides(int a, int b) const { return (MaskOf(a) & LayerBit(b)) != 0; }
    void Set(int a, int b, bool collide);
    // The layers that `layer` collides with.
    LayerMask MaskOf(int layer) const {
        return layer >= 0 && layer < kLayerCount ? _masks[layer] : LayerMask{0};
    }

private:
    std::array<LayerMask, kLayerCount> _masks;
};

}  // namespace engine
