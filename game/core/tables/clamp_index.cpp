#include "game/core/tables/clamp_index.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

std::size_t ClampIndex(int index, std::size_t count, std::string_view table) {
    // Checked first because count - 1 below would wrap round to a huge index for an empty table.
    if (count == 0) throw std::out_of_range(fmt::format("{} has no rows", table));
    // Must precede the cast: -1 as an unsigned size would be huge and pick the last row. With 3
    // rows, -1 gives 0 and 7 gives 2.
    if (index < 0) return 0;
    return static_cast<std::size_t>(index) >= count ? count - 1 : static_cast<std::size_t>(index);
}

}  // namespace game
