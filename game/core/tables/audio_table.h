#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/presentation/audio.h"

namespace game {

// Every sound template; the audio manager plays them by name.
class AudioTable : public DataTable {
public:
    std::vector<engine::Ref<Audio>> Audios;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Audios); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("Audios", Audios);
    }

private:
    std::string _path = "Audio";
};

}  // namespace game
