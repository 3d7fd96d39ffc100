#pragma once

#include "game/combat/projectile.h"

namespace game {

// A beam that resolves its hits at launch along a sphere sweep; a visual then travels the beam
// and the projectile ends where the beam ends.
class ProjectileHitscan final : public Projectile {
public:
    // How far the last beam reached.
    float BeamLength() const { return _length; }

    void Launch(game::Weapon* weapon, game::Character* owner, bool fresh, float extra,
                float factor) override;

    template <class V>
    void Visit(V& v) {
        Projectile::Visit(v);
    }

private:
    engine::Routine Travel(engine::Vec3 from, engine::Vec3 direction, float length);

    float _length = 0;
    engine::RoutineHandle _travel;
};

}  // namespace game
