#pragma once

#include <string>
#include <vector>

#include "game/core/tables/row_table.h"
#include "game/run/enemy_spawn_preset.h"

namespace game {

// The wave compositions stages name.
class WavePresetsTable : public RowTable<WavePresetsTable, EnemySpawnPreset> {
public:
    std::vector<engine::Ref<EnemySpawnPreset>> Waves;
    static constexpr RowsField<WavePresetsTable, EnemySpawnPreset> kRows{"Waves",
                                                                         &WavePresetsTable::Waves};

    WavePresetsTable() : RowTable("Wave Presets") {}

    // The first preset of that asset name, else the default one (which may be unset).
    EnemySpawnPreset* GetPreset(const std::string& name) const;

    template <class V>
    void VisitSettings(V& v) {
        v("_default", _default);
    }

private:
    engine::Ref<EnemySpawnPreset> _default;
};

}  // namespace game
