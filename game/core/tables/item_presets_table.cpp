/*
 * Looks up an item preset by scanning the list in order, passing over unset references.
 */
#include "game/core/tables/item_presets_table.h"

namespace game {

ItemSpawnPreset* ItemPresetsTable::GetPreset(const std::string& name) const {
    for (const engine::Ref<ItemSpawnPreset>& preset : Items)
        if (preset && preset->Name() == name) return preset.Get();
    return _default.Get();
}

}  // namespace game
