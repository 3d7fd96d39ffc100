#pragma once

#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/loot/loot.h"

namespace game {

// Carries thrown items through the air: a while after landing it lets them go into the stage
// where they lie and is free again. Never claimed.
class ItemContainer final : public Loot {
public:
    void Drop(engine::Vec3 from, engine::Vec3 target) override;
    // The items go into the active scene (the stage), never the kept one the pool lives in, or
    // they would follow the player through every later stage.
    void Release() override;
    bool Releasing() const { return static_cast<bool>(_release); }

    template <class V>
    void Visit(V& v) {
        Loot::Visit(v);
        v("_releaseTimer", _releaseTimer);
    }

private:
    engine::Routine ReleaseRoutine();

    float _releaseTimer = 3.0f;
    engine::RoutineHandle _release;
};

}  // namespace game
