#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/presentation/localization_table.h"

namespace game {

// The languages, in the order the settings list them.
class LocalizationDataTable : public RowTable<LocalizationDataTable, LocalizationTable> {
public:
    std::vector<engine::Ref<LocalizationTable>> Localizations;
    static constexpr RowsField<LocalizationDataTable, LocalizationTable> kRows{
        "Localizations", &LocalizationDataTable::Localizations};

    LocalizationDataTable() : RowTable("Tables/Localizations") {}
};

}  // namespace game
