#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/presentation/lstring.h"

namespace game {

class Glyph;
class Weapon;

// A lasting goal. Its Name key is its identity in the profile; it is complete at RequiredAmount.
// Its reward weapons and glyphs stay out of the drop pools until it is complete.
class Quest : public engine::Asset {
public:
    Lstring Name;
    Lstring Description;
    bool Hidden = false;
    int RequiredAmount = 0;
    std::vector<engine::Ref<Weapon>> WeaponRewards;
    std::vector<engine::Ref<Glyph>> GlyphRewards;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Hidden", Hidden);
        v("RequiredAmount", RequiredAmount, engine::AtLeast(0));
        v("WeaponRewards", WeaponRewards, engine::kNotRequired);
        v("GlyphRewards", GlyphRewards, engine::kNotRequired);
    }
};

}  // namespace game
