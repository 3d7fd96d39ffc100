#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// The row a saved index stands for: negative gives the first row, past the end the last. There is
// no row to fall back to in an empty table, which throws (tables are required content).
std::size_t ClampIndex(int index, std::size_t count, std::string_view table);

}  // namespace game
