#pragma once

#include <vector>

#include "game/progression/talent_wrapper.h"

namespace game {

class Talent;

// The operations on a list of held talents that the player's profile talents and a character's
// run talents share.

// The wrapper of that talent, or null.
TalentWrapper* FindTalent(std::vector<TalentWrapper>& talents, const Talent* talent);
const TalentWrapper* FindTalent(const std::vector<TalentWrapper>& talents, const Talent* talent);
// One tier up, or a new wrapper at tier 0; nothing at the highest tier.
void LearnTalent(std::vector<TalentWrapper>& talents, Talent* talent);
// One tier down; the wrapper goes below tier 0. Persistent talents are never lowered.
void UnlearnTalent(std::vector<TalentWrapper>& talents, const Talent* talent);
// Keeps only the persistent talents, in order; none with keepNothing.
void UnlearnAllTalents(std::vector<TalentWrapper>& talents, bool keepNothing);
// No requirement, or one of the required talents is held.
bool RequiredTalentsHeld(const Talent& talent, const std::vector<TalentWrapper>& talents);

}  // namespace game
