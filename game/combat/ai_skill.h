#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "game/combat/skill.h"

namespace game {

// The temperament of an AI.
enum class AIType {
    Static = 0,      // never roams, turns instead of chasing
    Aggressive = 1,  //
    Defensive = 2,   // falls back to repositioning when it cannot attack
};
constexpr std::array<engine::EnumName<AIType>, 3> EnumNames(AIType) {
    return {{{AIType::Static, "Static"},
             {AIType::Aggressive, "Aggressive"},
             {AIType::Defensive, "Defensive"}}};
}

// One skill an AI may use, while its character's health lies in the band.
struct AISkill {
    bool Enabled = true;
    engine::Ref<game::Skill> Skill;
    float StartCooldown = 0;
    float GlobalCooldown = 0;
    // Between the two values, in whichever order they are given, bounds included.
    engine::Vec2 HealthPercent{0, 1};

    bool InBand(float percent) const {
        return percent >= std::min(HealthPercent.x, HealthPercent.y) &&
               percent <= std::max(HealthPercent.x, HealthPercent.y);
    }

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("Skill", Skill, engine::kNotRequired);
        v("StartCooldown", StartCooldown);
        v("GlobalCooldown", GlobalCooldown);
        v("HealthPercent", HealthPercent);
    }
};

}  // namespace game
