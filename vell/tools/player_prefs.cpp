#include "vell/tools/player_prefs.h"

namespace vell {
namespace {
engine::PreferenceStore* g_store = nullptr;
}  // namespace

void PlayerPrefs::Use(engine::PreferenceStore* store) {
    g_store = store;
}

engine::PreferenceStore* PlayerPrefs::Store() {
    return g_store;
}

}  // namespace vell
