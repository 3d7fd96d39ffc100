#pragma once

#include "engine/core/object.h"
#include "game/combat/projectile_common.h"

namespace game {

// A bullet that locks onto the enemy most in front of it at launch and turns toward it until the
// target passes behind it. It never picks another one.
class ProjectileMissile final : public ProjectileCommon {
public:
    game::Character* Locked() const { return _target.Get(); }

    void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                float factor) override;
    void FixedUpdate() override;

    template <class V>
    void Visit(V& v) {
        ProjectileCommon::Visit(v);
        v("_aimSpeed", _aimSpeed);
        v("_aimDot", _aimDot);
    }

private:
    float _aimSpeed = 15;
    float _aimDot = 0.8f;
    engine::Ref<game::Character> _target;
};

}  // namespace game
