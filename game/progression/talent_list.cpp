/*
 * Searches and changes lists of held talents, matching a talent by its address and not by its
 * name. Learning looks for a held wrapper first, so it adds no second one for the same talent.
 */
#include "game/progression/talent_list.h"

#include <algorithm>

#include "game/progression/talent.h"

namespace game {

TalentWrapper* FindTalent(std::vector<TalentWrapper>& talents, const Talent* talent) {
    auto it = std::find_if(talents.begin(), talents.end(),
                           [&](const TalentWrapper& w) { return w.Talent.Get() == talent; });
    return it == talents.end() ? nullptr : &*it;
}

const TalentWrapper* FindTalent(const std::vector<TalentWrapper>& talents, const Talent* talent) {
    // The cast lets both overloads share one search; nothing is written, and the result is const
    // again.
    return FindTalent(const_cast<std::vector<TalentWrapper>&>(talents), talent);
}

void LearnTalent(std::vector<TalentWrapper>& talents, Talent* talent) {
    if (!talent) return;
    if (TalentWrapper* held = FindTalent(talents, talent)) {
        // With three tiers MaxTier is 2, so the tier goes 0, 1, 2 and stays there.
        if (held->Tier < talent->MaxTier()) ++held->Tier;
        return;
    }
    talents.emplace_back(talent, true, 0);
}

void UnlearnTalent(std::vector<TalentWrapper>& talents, const Talent* talent) {
    auto it = std::find_if(talents.begin(), talents.end(), [&](const TalentWrapper& w) {
        // The null test keeps a null talent from matching an empty wrapper.
        return w.Talent.Get() == talent && talent && !talent->Persistent;
    });
    if (it == talents.end()) return;
    if (--it->Tier < 0) talents.erase(it);
}

void UnlearnAllTalents(std::vector<TalentWrapper>& talents, bool keepNothing) {
    std::erase_if(talents, [keepNothing](const TalentWrapper& w) {
        return keepNothing || !w.Talent || !w.Talent->Persistent;
    });
}

bool RequiredTalentsHeld(const Talent& talent, const std::vector<TalentWrapper>& talents) {
    if (talent.RequiredTalents.empty()) return true;
    return std::any_of(talent.RequiredTalents.begin(), talent.RequiredTalents.end(),
                       [&](const engine::Ref<Talent>& required) {
                           // Any tier will do, and an empty reference never counts as held.
                           return required && FindTalent(talents, required.Get());
                       });
}

}  // namespace game
