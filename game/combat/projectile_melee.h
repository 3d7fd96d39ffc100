#pragma once

#include <vector>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_listener.h"
#include "engine/reflect/enum_names.h"
#include "game/combat/projectile.h"

namespace game {

enum class SwingDirection { Both = 0, Forward = 1, Backward = 2 };
constexpr std::array<engine::EnumName<SwingDirection>, 3> EnumNames(SwingDirection) {
    return {{{SwingDirection::Both, "Both"},
             {SwingDirection::Forward, "Forward"},
             {SwingDirection::Backward, "Backward"}}};
}

// A blade: a capsule trigger swept in an arc around its owner. It hits each character once per
// swing, any number of them, and never ends through Destroy: no impact on destroy, no trigger
// skills, no chain.
class ProjectileMelee final : public Projectile, public engine::PhysicsListener {
public:
    bool Backward() const { return _backward; }
    bool Swinging() const { return _swinging; }

    void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                float factor) override;
    void OnTriggerEnter(engine::Collider& other) override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
        v("_swingDirection", _swingDirection);
        v("_startDelay", _startDelay);
        v("_deactivationTime", _deactivationTime);
        v("_swingAngle", _swingAngle);
        v("_sliceAngles", _sliceAngles);
        v("Backward", _backward);
    }

private:
    engine::Routine Swing(engine::Vec3 forward, float reach);
    void Place(engine::Vec3 direction, float reach);

    SwingDirection _swingDirection = SwingDirection::Both;
    float _startDelay = 0;
    float _deactivationTime = 1.5f;
    float _swingAngle = 220;
    std::vector<float> _sliceAngles;
    bool _backward = false;
    bool _swinging = false;
    engine::Ref<engine::CapsuleCollider> _blade;
    engine::RoutineHandle _swing;
};

}  // namespace game
