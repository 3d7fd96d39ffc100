#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"

namespace game {

// The serialized name and the member of a row table's list, which keeps its own public name:
//   static constexpr RowsField<WeaponsTable, Weapon> kRows{"Weapons", &WeaponsTable::Weapons};
template <class Table, class Row>
struct RowsField {
    const char* name;
    std::vector<engine::Ref<Row>> Table::*member;
};

// A table of rows gathered from one content folder (_path): the list, the path and the refresh
// that every such table shares. Table names its list with a kRows member (RowsField) and passes
// its default folder; a table with more fields visits them in VisitSettings, between the path
// and the rows (the order its files have).
template <class Table, class Row>
class RowTable : public DataTable {
public:
    void Refresh(const RowSource& rows) override { rows.Fill(_path, List()); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        if constexpr (requires { static_cast<Table&>(*this).VisitSettings(v); })
            static_cast<Table&>(*this).VisitSettings(v);
        v(Table::kRows.name, List());
    }

protected:
    explicit RowTable(std::string path) : _path(std::move(path)) {}

private:
    std::vector<engine::Ref<Row>>& List() {
        return static_cast<Table&>(*this).*Table::kRows.member;
    }

    std::string _path;
};

}  // namespace game
