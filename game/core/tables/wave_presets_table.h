#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/core/tables/data_table.h"
#include "game/core/tables/row_source.h"
#include "game/run/enemy_spawn_preset.h"

namespace game {

// The wave compositions stages name.
class WavePresetsTable : public DataTable {
public:
    std::vector<engine::Ref<EnemySpawnPreset>> Waves;

    // The first preset of that asset name, else the default one (which may be unset).
    EnemySpawnPreset* GetPreset(const std::string& name) const;

    void Refresh(const RowSource& rows) override { rows.Fill(_path, Waves); }

    template <class V>
    void Visit(V& v) {
        DataTable::Visit(v);
        v("_path", _path);
        v("_default", _default);
        v("Waves", Waves);
    }

private:
    std::string _path = "Wave Presets";
    engine::Ref<EnemySpawnPreset> _default;
};

}  // namespace game
