#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/presentation/lstring.h"

namespace game {

// A leveled bonus. Only its kinds (with their tiers) are made; the base holds what every kind
// shares and what the profile needs to find a talent again: its Name key and its highest tier.
class Talent : public engine::Asset {
public:
    std::string Icon;
    Lstring Name;
    Lstring Descritpion;
    bool Global = false;
    bool Persistent = false;
    bool ShowInInfo = false;
    int RequiredLevel = 0;
    std::vector<engine::Ref<Talent>> RequiredTalents;

    // Index of the last tier: the number of tiers - 1.
    virtual int MaxTier() const { return 0; }
    virtual std::string GetTierDescription(int /*tier*/) const { return {}; }

    template <class V>
    void Visit(V& v) {
        v("Icon", Icon, engine::kNotRequired);
        v("Name", Name);
        v("Descritpion", Descritpion);
        v("Global", Global);
        v("Persistent", Persistent);
        v("ShowInInfo", ShowInInfo);
        v("RequiredLevel", RequiredLevel);
        v("RequiredTalents", RequiredTalents);
    }

protected:
    Talent() = default;
};

}  // namespace game
