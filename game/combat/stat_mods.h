#pragma once

#include <vector>

#include "game/combat/combat_enums.h"

namespace game {

// One stat and the scale added to it. A stat's value is the plain sum of the scales of every
// matching modifier across all sources.
struct CharacterStatMod {
    game::CharacterStat CharacterStat = game::CharacterStat::MaxHealth;
    float Scale = 0;

    template <class V>
    void Visit(V& v) {
        v("CharacterStat", CharacterStat);
        v("Scale", Scale);
    }
};

struct CharacterMod {
    std::vector<CharacterStatMod> CharacterStatMods;

    float GetStat(CharacterStat stat) const {
        float sum = 0;
        for (const CharacterStatMod& m : CharacterStatMods)
            if (m.CharacterStat == stat) sum += m.Scale;
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        v("CharacterStatMods", CharacterStatMods);
    }
};

struct SkillStatMod {
    SkillStat Stat = SkillStat::Power;
    float Scale = 0;

    template <class V>
    void Visit(V& v) {
        v("Stat", Stat);
        v("Scale", Scale);
    }
};

struct SkillMod {
    std::vector<SkillStatMod> SkillStatMods;

    float GetStat(SkillStat stat) const {
        float sum = 0;
        for (const SkillStatMod& m : SkillStatMods)
            if (m.Stat == stat) sum += m.Scale;
        return sum;
    }

    template <class V>
    void Visit(V& v) {
        v("SkillStatMods", SkillStatMods);
    }
};

struct WeaponStatMod {
    game::WeaponStat WeaponStat = game::WeaponStat::Damage;
    float Scale = 0;

    template <class V>
    void Visit(V& v) {
        v("WeaponStat", WeaponStat);
        v("Scale", Scale);
    }
};

}  // namespace game
