/*
 * Adds up the distances between successive corners; fewer than two corners give 0.
 */
#include "engine/nav/nav_path.h"

namespace engine {

float NavPath::Length() const {
    float length = 0;
    for (size_t i = 1; i < Corners.size(); ++i) length += glm::distance(Corners[i - 1], Corners[i]);
    return length;
}

}  // namespace engine
