#pragma once

#include "engine/core/object.h"

namespace game {

class RowSource;

// Designer data found by its exact class: the game holds one table per class (CoreManager).
class DataTable : public engine::Asset {
public:
    // Only unique tables are gathered into CoreManager's list when tables are reloaded; others
    // (a character's own talent table, say) are referred to directly.
    bool Unique() const { return _unique; }

    // Refills the rows from the content folder the table's _path names; tables without a path
    // keep their rows. An authoring step (ReloadTables), never run by the game.
    virtual void Refresh(const RowSource& rows) = 0;

    template <class V>
    void Visit(V& v) {
        v("_unique", _unique);
    }

protected:
    bool _unique = true;
};

}  // namespace game
