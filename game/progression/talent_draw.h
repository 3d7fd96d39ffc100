#pragma once

namespace game {

class Character;

// The character's talents draw one for it to choose from. Until the run's talents can be drawn
// and offered, the draw is only reported.
void DrawTalent(Character& character);

}  // namespace game
