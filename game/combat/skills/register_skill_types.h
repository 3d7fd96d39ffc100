#pragma once

namespace game {

// The skill classes, their props and telegraphs, by their content names.
void RegisterSkillTypes();

}  // namespace game
