/*
 * Finds a wave preset by comparing names in list order, skipping references that are not set.
 */
#include "game/core/tables/wave_presets_table.h"

namespace game {

EnemySpawnPreset* WavePresetsTable::GetPreset(const std::string& name) const {
    for (const engine::Ref<EnemySpawnPreset>& preset : Waves)
        if (preset && preset->Name() == name) return preset.Get();
    return _default.Get();
}

}  // namespace game
