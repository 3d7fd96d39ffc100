#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/field.h"

namespace game {

// What a death may drop. Chances are expected counts: 1.6 is one drop and a 60 % chance of a
// second. Amounts are ranges from x to y.
class DropTable : public engine::Asset {
public:
    engine::Vec2 GoldAmount{0};
    float GoldChance = 0;
    engine::Vec2 EssenceAmount{0};
    float EssenceChance = 0;
    float AmmoChance = 0;
    float HealthChance = 0;
    float WeaponChance = 0;
    float GlyphChance = 0;
    float MajorGlyphChance = 0;

    template <class V>
    void Visit(V& v) {
        v("GoldAmount", GoldAmount, engine::AtLeast(0));
        v("GoldChance", GoldChance, engine::AtLeast(0));
        v("EssenceAmount", EssenceAmount, engine::AtLeast(0));
        v("EssenceChance", EssenceChance, engine::AtLeast(0));
        v("AmmoChance", AmmoChance, engine::AtLeast(0));
        v("HealthChance", HealthChance, engine::AtLeast(0));
        v("WeaponChance", WeaponChance, engine::AtLeast(0));
        v("GlyphChance", GlyphChance, engine::AtLeast(0));
        v("MajorGlyphChance", MajorGlyphChance, engine::AtLeast(0));
    }
};

}  // namespace game
