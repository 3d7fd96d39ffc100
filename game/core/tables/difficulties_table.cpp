#include "game/core/tables/difficulties_table.h"

#include "game/core/tables/clamp_index.h"

namespace game {

Difficulty* DifficultiesTable::GetByIndex(int index) const {
    return Difficulties[ClampIndex(index, Difficulties.size(), "DifficultiesTable")].Get();
}

// Rows are matched by address, so a separate asset with equal values is not found.
int DifficultiesTable::IndexOf(const Difficulty* difficulty) const {
    // Without this, null would match the first row whose reference is empty, and its index would
    // be returned.
    if (!difficulty) return 0;
    for (size_t i = 0; i < Difficulties.size(); ++i)
        if (Difficulties[i].Get() == difficulty) return static_cast<int>(i);
    return 0;
}

}  // namespace game
