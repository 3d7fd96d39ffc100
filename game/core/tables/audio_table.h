#pragma once

#include <vector>

#include "game/core/tables/row_table.h"
#include "game/presentation/audio.h"

namespace game {

// Every sound template; the audio manager plays them by name.
class AudioTable : public RowTable<AudioTable, Audio> {
public:
    std::vector<engine::Ref<Audio>> Audios;
    static constexpr RowsField<AudioTable, Audio> kRows{"Audios", &AudioTable::Audios};

    AudioTable() : RowTable("Audio") {}
};

}  // namespace game
