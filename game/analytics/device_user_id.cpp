#include "game/analytics/device_user_id.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "game/persistence/save_storage.h"
#include "vell/tools/log.h"
#include "vell/tools/player_prefs.h"
#include "vell/tools/world_bound_state.h"

namespace game {
namespace {

// Without a preference store the id still holds for the rest of the world's life.
std::string& Unstored() {
    static std::string id;
    return id;
}

void ForgetUnstored() {
    Unstored().clear();
}

// Code points of UTF-8 text: every byte but a continuation byte begins one.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string DeviceUserId::Get() {
    const engine::PreferenceStore* store = vell::PlayerPrefs::Store();
    if (store && store->HasKey(DEVICE_UNIQUE_ID)) return store->GetString(DEVICE_UNIQUE_ID);
    if (!store && !Unstored().empty()) return Unstored();
    return Get(SaveStorage::IsSet() ? engine::Device::DeviceId(SaveStorage::Get()) : std::string());
}

std::string DeviceUserId::Get(const std::string& platformDeviceId) {
    engine::PreferenceStore* store = vell::PlayerPrefs::Store();
    if (store && store->HasKey(DEVICE_UNIQUE_ID)) return store->GetString(DEVICE_UNIQUE_ID);
    std::string id = platformDeviceId;
    if (id == "n/a" || Characters(id) <= 10) id = engine::Device::NewUuid();
    if (store) {
        store->SetString(DEVICE_UNIQUE_ID, id);
    } else {
        vell::WorldBoundState::ResetAtWorldEnd(&ForgetUnstored);
        Unstored() = id;
    }
    return id;
}

}  // namespace game
