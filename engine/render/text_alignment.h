/*
 * Nine positions for a text in its box, listed row by row from the upper left, and a constexpr
 * table that pairs each with its spelling.
 */
#pragma once

#include "engine/reflect/enum_names.h"

namespace engine {

// Where a text sits in its box, shared by world-space and interface texts.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
// Only the argument's type matters, to select this overload; its value is ignored. The size is
// fixed at 9, so a new position needs a larger array as well as its own pair.
constexpr std::array<EnumName<TextAlignment>, 9> EnumNames(TextAlignment) {
    return {{{TextAlignment::UpperLeft, "UpperLeft"},
             {TextAlignment::UpperCenter, "UpperCenter"},
             {TextAlignment::UpperRight, "UpperRight"},
             {TextAlignment::MiddleLeft, "MiddleLeft"},
             {TextAlignment::MiddleCenter, "MiddleCenter"},
             {TextAlignment::MiddleRight, "MiddleRight"},
             {TextAlignment::LowerLeft, "LowerLeft"},
             {TextAlignment::LowerCenter, "LowerCenter"},
             {TextAlignment::LowerRight, "LowerRight"}}};
}

}  // namespace engine
