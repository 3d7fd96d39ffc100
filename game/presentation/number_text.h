#pragma once

#include <string>

namespace game {

// The whole number nearest to the value, halves to the even neighbour (12.5 -> "12"), written
// without fraction digits. It stays a floating-point number on the way, so no hit is too large to
// show; a value that is not a number shows as "0".
std::string WholeNumberText(double value);

// The same with its digits grouped in threes from the right, a space between groups: "1 234".
std::string GroupedNumberText(double value);

// A duration as "hh:mm:ss", whole seconds cut off; past a day the hours keep counting ("26:03:04").
// Negative durations show as zero.
std::string DurationText(double seconds);

}  // namespace game
