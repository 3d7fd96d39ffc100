#pragma once

#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"

namespace engine {

// How the values of two touching surfaces make the one the contact uses.
enum class PhysicsCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };
constexpr std::array<EnumName<PhysicsCombine>, 4> EnumNames(PhysicsCombine) {
    return {{{PhysicsCombine::Average, "Average"},
             {PhysicsCombine::Minimum, "Minimum"},
             {PhysicsCombine::Multiply, "Multiply"},
             {PhysicsCombine::Maximum, "Maximum"}}};
}

// Surface values of colliders: how much a contact bounces and how much it grips.
class PhysicsMaterial : public Asset {
public:
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness) { _bounciness = bounciness; }
    float Friction() const { return _friction; }
    void SetFriction(float friction) { _friction = friction; }
    PhysicsCombine BounceCombine() const { return _bounceCombine; }
    void SetBounceCombine(PhysicsCombine mode) { _bounceCombine = mode; }
    PhysicsCombine FrictionCombine() const { return _frictionCombine; }
    void SetFrictionCombine(PhysicsCombine mode) { _frictionCombine = mode; }

    // What colliders without a material use.
    static const PhysicsMaterial& Default();

    // When the two modes differ the higher-ranked one decides: Maximum, then Multiply, then
    // Minimum, then Average.
    static float Combine(float a, PhysicsCombine modeA, float b, PhysicsCombine modeB);

    template <class V>
    void Visit(V& v) {
        v("_bounciness", _bounciness);
        v("_friction", _friction);
        v("_bounceCombine", _bounceCombine);
        v("_frictionCombine", _frictionCombine);
    }

private:
    float _bounciness = 0.0f;
    float _friction = 0.6f;
    PhysicsCombine _bounceCombine = PhysicsCombine::Average;
    PhysicsCombine _frictionCombine = PhysicsCombine::Average;
};

}  // namespace engine
