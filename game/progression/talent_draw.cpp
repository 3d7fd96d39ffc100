/*
 * Logs that the character draws a talent and leaves the character itself unchanged.
 */
#include "game/progression/talent_draw.h"

#include "engine/core/log.h"
#include "game/combat/character.h"

namespace game {

void DrawTalent(Character& character) {
    engine::LogInfo("[TalentDraw] {} draws a talent: none is offered yet", character.Name);
}

}  // namespace game
