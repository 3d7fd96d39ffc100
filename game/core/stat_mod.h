#pragma once

#include <vector>

namespace game {

// How the records over one stat enum are written: the name of the stat in one record, the name
// of the records' list in a mod, and the stat a record holds until content names one. Declared
// beside each enum and found by argument-dependent lookup, as its EnumNames are:
//   constexpr StatModFields<SkillStat> StatModFieldsOf(SkillStat) {
//       return {"Stat", "SkillStatMods", SkillStat::Power};
//   }
template <class S>
struct StatModFields {
    const char* stat;
    const char* list;
    S first;
};

// One stat and the scale added to it. A stat's value is the plain sum of the scales of every
// matching record across all sources.
template <class S>
struct StatMod {
    S Stat = StatModFieldsOf(S{}).first;
    float Scale = 0;

    template <class V>
    void Visit(V& v) {
        v(StatModFieldsOf(S{}).stat, Stat);
        v("Scale", Scale);
    }
};

// The sum of the scales of the records of that stat; 0 when there are none.
template <class S>
float StatSum(const std::vector<StatMod<S>>& mods, S stat) {
    float sum = 0;
    for (const StatMod<S>& m : mods)
        if (m.Stat == stat) sum += m.Scale;
    return sum;
}

// A group of records over one stat enum.
template <class S>
struct StatModList {
    std::vector<StatMod<S>> Mods;

    float GetStat(S stat) const { return StatSum(Mods, stat); }

    template <class V>
    void Visit(V& v) {
        v(StatModFieldsOf(S{}).list, Mods);
    }
};

}  // namespace game
