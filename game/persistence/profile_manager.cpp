#include "game/persistence/profile_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "game/persistence/profile_file.h"
#include "game/persistence/save_storage.h"

namespace game {

void ProfileManager::Load() {
    const engine::Storage& storage = SaveStorage::Get();
    if (!storage.Exists(PROFILE_SAVE_FILE)) {
        Clear();
        return;
    }
    const std::optional<std::string> text = storage.Read(PROFILE_SAVE_FILE);
    if (!text) {
        Recover("it cannot be opened");
        return;
    }
    if (text->empty()) {
        Clear();
        return;
    }
    ProfileFile::Reading reading = ProfileFile::Read(*text, PROFILE_SAVE_FILE);
    if (!reading.Profile) {
        Recover(reading.Failure);
        return;
    }
    for (const engine::LoadError& error : reading.Errors.All())
        engine::LogWarning("[ProfileManager] {}", error.Describe());
    _profile = std::move(*reading.Profile);
    _firstLaunch = false;
}

void ProfileManager::Recover(std::string_view reason) {
    if (SaveStorage::Get().KeepAside(PROFILE_SAVE_FILE, PROFILE_CORRUPT_FILE)) {
        engine::LogWarning(
            "[ProfileManager] {} is unreadable ({}); kept as {}, starting a new profile",
            PROFILE_SAVE_FILE, reason, PROFILE_CORRUPT_FILE);
        Clear();
        return;
    }
    engine::LogError(
        "[ProfileManager] {} is unreadable ({}) and could not be kept aside; playing on a new "
        "profile that will not be saved",
        PROFILE_SAVE_FILE, reason);
    _saveBlocked = true;
    Clear();
}

void ProfileManager::Clear() {
    _profile = game::Profile{};
    _firstLaunch = true;
    Save();
}

bool ProfileManager::Save() {
    StopAllRoutines();
    _saveRequest = false;
    _profile.Version = engine::Device::AppVersion();
    if (_saveBlocked) {
        engine::LogWarning("[ProfileManager] not saving over the unreadable {}", PROFILE_SAVE_FILE);
        return false;
    }
    return SaveStorage::Get().Write(PROFILE_SAVE_FILE, ProfileFile::Write(_profile));
}

void ProfileManager::SaveProfileRequest() {
    if (_saveRequest) return;
    StopAllRoutines();
    // A manager that cannot run routines (disabled) saves at once rather than drop the change.
    if (!StartRoutine(SaveAfterDelay())) Save();
}

engine::Routine ProfileManager::SaveAfterDelay() {
    _saveRequest = true;
    co_await engine::WaitRealSeconds{SAVE_DELAY};
    Save();
}

void ProfileManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

// A desktop quit is no pause: the change of the last few seconds must not go with the process.
void ProfileManager::OnApplicationQuit() {
    if (_saveRequest) Save();
}

void ProfileManager::SetTermsAndConditions(bool accepted) {
    _profile.TermsAndConditions = accepted;
    Save();
}

void ProfileManager::SetEssence(int essence) {
    _profile.Essence = essence;
    SaveProfileRequest();
}

void ProfileManager::SetTotalVictories(int victories) {
    _profile.TotalVictories = victories;
    SaveProfileRequest();
}

void ProfileManager::SetTotalDefeats(int defeats) {
    _profile.TotalDefeats = defeats;
    SaveProfileRequest();
}

float ProfileManager::CameraFov() const {
    return std::clamp(_profile.CameraFov, 0.0f, CAMERA_FOV_MAX);
}

float ProfileManager::CameraDistance() const {
    return std::clamp(_profile.CameraDistance, 0.0f, CAMERA_DISTANCE_MAX);
}

float ProfileManager::Sensitivity() const {
    return std::clamp(_profile.Sensitivity, SENSITIVITY_MIN, SENSITIVITY_MAX);
}

float ProfileManager::Volume() const {
    return std::clamp(_profile.Volume, 0.0f, 1.0f);
}

float ProfileManager::Ambience() const {
    return std::clamp(_profile.Ambience, 0.0f, 1.0f);
}

float ProfileManager::Sound() const {
    return std::clamp(_profile.Sound, 0.0f, 1.0f);
}

float ProfileManager::Music() const {
    return std::clamp(_profile.Music, 0.0f, 1.0f);
}

}  // namespace game
