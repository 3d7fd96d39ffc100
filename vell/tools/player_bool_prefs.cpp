#include "vell/tools/player_bool_prefs.h"

#include "engine/platform/preference_store.h"
#include "vell/tools/log.h"
#include "vell/tools/player_prefs.h"

namespace vell {

bool PlayerBoolPrefs::GetValue(const std::string& key, bool defaultValue) {
    const engine::PreferenceStore* store = PlayerPrefs::Store();
    if (!store) return defaultValue;
    return store->GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerBoolPrefs::SetValue(const std::string& key, bool value) {
    engine::PreferenceStore* store = PlayerPrefs::Store();
    if (!store) {
        Log::Warning<PlayerBoolPrefs>("No preference store: " + key + " not kept");
        return;
    }
    store->SetInt(key, value ? 1 : 0);
}

}  // namespace vell
