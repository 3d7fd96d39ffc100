#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/presentation/localization_table.h"

namespace game {

// The languages, in the order the settings list them.
class LocalizationDataTable : public DataTable {
public:
    std::vector<engine::Ref<LocalizationTable>> Localizations;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Localizations); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Localizations", Localizations);
    }

private:
    std::string _path = "Tables/Localizations";
};

}  // namespace game
