#pragma once

namespace game {

// Fractional counts become whole ones by chance: the integer part, and one more when a uniform
// draw in [0, 1) falls below the fraction, so that x is the expected count. The numbers come from
// content and stat sums, which may be negative or huge: the count lies in [0, engine::kMaxCount]
// and a NaN counts none. The draw is taken whatever x is, so a roll takes as many draws however
// its numbers fall.
int ChanceToCount(float x);

// x within the counts that int arithmetic takes safely, [-engine::kMaxCount, engine::kMaxCount],
// before a stat sum is cast to a count; a NaN is 0.
float BoundedCount(float x);

}  // namespace game
