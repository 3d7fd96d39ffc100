/*
 * Defines the kinds of session log line with fixed numbers, and pairs each with its name for the
 * reflection code.
 */
#pragma once

#include <array>

#include "engine/reflect/enum_names.h"

namespace game {

// What a line of the session log records.
enum class SessionLogKind {
    NON = 0,
    SESSION = 1,
    STAGE = 2,
    QUEST = 3,
    DIFF = 4,
    DMGIN = 5,
    DMGOUT = 6,
    KILL = 7,
    GLYPH = 8,
    WEAPON = 9,
    CHEST = 10,
    SKILL = 11,
    DEATH = 12,
    REVIVE = 13
};
// The argument is unused and serves to pick this overload by its type. The size is written out, so
// a new kind needs both a row and a larger size.
constexpr std::array<engine::EnumName<SessionLogKind>, 14> EnumNames(SessionLogKind) {
    return {{{SessionLogKind::NON, "NON"},
             {SessionLogKind::SESSION, "SESSION"},
             {SessionLogKind::STAGE, "STAGE"},
             {SessionLogKind::QUEST, "QUEST"},
             {SessionLogKind::DIFF, "DIFF"},
             {SessionLogKind::DMGIN, "DMGIN"},
             {SessionLogKind::DMGOUT, "DMGOUT"},
             {SessionLogKind::KILL, "KILL"},
             {SessionLogKind::GLYPH, "GLYPH"},
             {SessionLogKind::WEAPON, "WEAPON"},
             {SessionLogKind::CHEST, "CHEST"},
             {SessionLogKind::SKILL, "SKILL"},
             {SessionLogKind::DEATH, "DEATH"},
             {SessionLogKind::REVIVE, "REVIVE"}}};
}

}  // namespace game
