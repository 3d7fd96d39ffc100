/*
 * Supplies the shared default material and merges two surfaces' values into one.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {

const PhysicsMaterial& PhysicsMaterial::Default() {
    static const PhysicsMaterial material;
    return material;
}

float PhysicsMaterial::Combine(float a, PhysicsCombine modeA, float b, PhysicsCombine modeB) {
    // Relies on the enum's numeric order: 0.2 with Average and 0.6 with Multiply gives Multiply,
    // so 0.12.
    switch (std::max(modeA, modeB)) {
        case PhysicsCombine::Average:
            return (a + b) * 0.5f;
        case PhysicsCombine::Minimum:
            return std::min(a, b);
        case PhysicsCombine::Multiply:
            return a * b;
        case PhysicsCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
