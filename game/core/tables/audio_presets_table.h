#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/presentation/audio_preset.h"

namespace game {

// The background sound sets that stages name.
class AudioPresetsTable : public DataTable {
public:
    std::vector<engine::Ref<AudioPreset>> AudioPresets;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, AudioPresets); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("AudioPresets", AudioPresets);
    }

private:
    std::string _path = "Audio Presets";
};

}  // namespace game
