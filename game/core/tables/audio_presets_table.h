#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/presentation/audio_preset.h"

namespace game {

// The background sound sets that stages name.
class AudioPresetsTable : public RowTable<AudioPresetsTable, AudioPreset> {
public:
    std::vector<engine::Ref<AudioPreset>> AudioPresets;
    // Pairs the content field's name with a pointer to member, not with a vector, so one constant
    // serves every instance of the table.
    static constexpr RowsField<AudioPresetsTable, AudioPreset> kRows{
        "AudioPresets", &AudioPresetsTable::AudioPresets};

    AudioPresetsTable() : RowTable("Audio Presets") {}
};

}  // namespace game
