#include "game/persistence/talent_data.h"

#include <algorithm>

#include "game/core/tables/talents_table.h"
#include "game/progression/talent_wrapper.h"

namespace game {

std::optional<TalentWrapper> TalentData::FromData(const TalentsTable& table) const {
    const auto row =
        std::find_if(table.Talents.begin(), table.Talents.end(),
                     [&](const engine::Ref<Talent>& t) { return t && t->Name.Key == Key; });
    if (row == table.Talents.end()) return std::nullopt;
    // No learned tier; checked before subtracting, so that a hostile INT_MIN cannot overflow.
    if (Tier < 1) return std::nullopt;
    const int tier = Tier - 1;
    Talent* talent = row->Get();
    return TalentWrapper(talent, true, std::min(tier, talent->MaxTier()));
}

}  // namespace game
