/*
 * Edits both halves of a layer pair together, which keeps the matrix symmetric.
 */
#include "engine/physics/layer_collision_matrix.h"

namespace engine {

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    // Rejects out-of-range layers before `_masks` is indexed.
    if (!LayerBit(a) || !LayerBit(b)) return;
    if (collide) {
        _masks[a] |= LayerBit(b);
        _masks[b] |= LayerBit(a);
    } else {
        _masks[a] &= ~LayerBit(b);
        _masks[b] &= ~LayerBit(a);
    }
}

}  // namespace engine
