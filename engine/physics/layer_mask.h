#pragma once

#include <cstdint>

namespace engine {

// Scene objects sit on one of 32 layers; queries and the collision matrix work on bit masks of
// them.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask{1} << layer : LayerMask{0};
}

}  // namespace engine
