#pragma once

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/presentation/lstring.h"

namespace game {

// A lasting goal. Its Name key is its identity in the profile; it is complete at RequiredAmount.
class Quest : public engine::Asset {
public:
    Lstring Name;
    Lstring Description;
    bool Hidden = false;
    int RequiredAmount = 0;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Hidden", Hidden);
        v("RequiredAmount", RequiredAmount, engine::AtLeast(0));
    }
};

}  // namespace game
