/*
 * Keeps one profile in memory and decides when it reaches the disk. Load either takes the profile
 * from the file, starts a new one, or blocks saving for the rest of the run when the file must not
 * be touched. Setters change the memory copy; some save at once, some ask for a delayed save, and
 * some leave the change for a later one. Every write goes through Save, which is where the block
 * is enforced. Characters, difficulties, talents and quests are stored as indices or keys and
 * looked up in their tables on each read.
 */
#include "game/persistence/profile_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/reflect/json_text.h"
#include "game/core/core_manager.h"
#include "game/core/game.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/talents_table.h"
#include "game/persistence/profile_file.h"
#include "game/persistence/save_storage.h"

namespace game {
namespace {

// Tables are required content. Reading without one must not pass for an empty list: written back,
// that would wipe the player's records.
template <class T>
const T& RequiredTable(const char* name) {
    CoreManager* core = Game::Core();
    const T* table = core ? core->Get<T>() : nullptr;
    // A missing core and a missing table end in the same exception, so callers can use the
    // reference without a check.
    if (!table) throw std::logic_error(fmt::format("Data Table {} not found!", name));
    return *table;
}

}  // namespace

void ProfileManager::Load() {
    const engine::Storage& storage = SaveStorage::Get();
    engine::Storage::Reading file = storage.ReadFile(PROFILE_SAVE_FILE, engine::kJsonMaxBytes);
    using Status = engine::Storage::Reading::Status;
    if (file.status == Status::Missing) return Clear();
    if (file.status == Status::Unreadable) {
        // Clear is not used here, though the fields end up the same: the file may still hold a
        // good profile that just could not be read.
        BlockSaves(file.error);
        _profile = game::Profile{};
        _firstLaunch = true;
        return;
    }
    // A file over the size limit is treated like a corrupt one: it is moved aside, not cut short
    // and parsed.
    if (file.status == Status::TooLarge) return Recover(file.error);
    // An empty file holds nothing worth keeping, so the new profile is written straight over it.
    if (file.text.empty()) return Clear();
    ProfileFile::Reading reading = ProfileFile::Read(file.text, PROFILE_SAVE_FILE);
    if (!reading.Profile) return Recover(reading.Failure);
    // A bad field costs only its own value; the rest of the profile is still used.
    for (const engine::LoadError& error : reading.Errors.All())
        engine::LogWarning("[ProfileManager] {}", error.Describe());
    _profile = std::move(*reading.Profile);
    _firstLaunch = false;
    engine::LogInfo("[ProfileManager] {} loaded", PROFILE_SAVE_FILE);
    // Checked after the profile is taken, so the player keeps their progress for this run even
    // though no change to it can be stored.
    if (!storage.IsWritable(PROFILE_SAVE_FILE)) BlockSaves("cannot be written");
}

void ProfileManager::Recover(std::string_view reason) {
    const std::string aside = SaveStorage::Get().KeepAsideNumbered(
        PROFILE_SAVE_FILE, PROFILE_CORRUPT_SUFFIX, KEPT_CORRUPT_PROFILES);
    if (!aside.empty()) {
        engine::LogWarning(
            "[ProfileManager] {} is unreadable ({}); kept as {}, starting a new profile",
            PROFILE_SAVE_FILE, reason, aside);
        Clear();
        return;
    }
    // The block must come before Clear, because Clear saves: the other way round, the new profile
    // would overwrite the file that could not be kept aside.
    BlockSaves(fmt::format("is unreadable ({}) and could not be kept aside", reason));
    Clear();
}

void ProfileManager::BlockSaves(std::string_view reason) {
    _saveBlocked = true;
    engine::LogError("[ProfileManager] {} {}: it is left as it is, and this run is not saved",
                     PROFILE_SAVE_FILE, reason);
}

void ProfileManager::Clear() {
    _profile = game::Profile{};
    _firstLaunch = true;
    engine::LogInfo("[ProfileManager] new profile");
    Save();
}

bool ProfileManager::Save() {
    StopAllRoutines();
    // Cleared before the block is tested, so a blocked run has no request left over and quitting
    // does not try again.
    _saveRequest = false;
    _profile.Version = engine::Device::AppVersion();
    if (_saveBlocked) return false;  // said once, when the file was found
    const bool written = SaveStorage::Get().Write(PROFILE_SAVE_FILE, ProfileFile::Write(_profile));
    // A change that could not be written is still waiting: quitting tries again.
    _saveRequest = !written;
    return written;
}

// Gathers a burst of changes into one write. Requests at 0, 2 and 4 seconds start one routine,
// which saves all three changes at 5 seconds; later requests do not push that moment back.
void ProfileManager::SaveProfileRequest() {
    _saveRequest = true;
    // The pending save will include this change. Disabling the manager stops the routine without
    // a save, so the flag alone would refuse every later request.
    if (_delayedSave.IsRunning()) return;
    StopAllRoutines();
    _delayedSave = StartRoutine(SaveAfterDelay());
    // A manager that cannot run routines (disabled) saves at once rather than drop the change.
    if (!_delayedSave) Save();
}

engine::Routine ProfileManager::SaveAfterDelay() {
    co_await engine::WaitRealSeconds{SAVE_DELAY};
    Save();
}

void ProfileManager::HashState(engine::Hasher& h) const {
    // The play time is zeroed on a copy, so hashing leaves the real counter alone.
    game::Profile counted = _profile;
    counted.TotalGameTime = 0;
    h.Field(counted);
}

void ProfileManager::OnApplicationPause(bool paused) {
    // Saves even without a pending request, which also stores the counters and settings whose
    // setters ask for none.
    if (paused) Save();
}

// A desktop quit is no pause: the change of the last few seconds must not go with the process.
void ProfileManager::OnApplicationQuit() {
    if (_saveRequest) Save();
}

void ProfileManager::SetTermsAndConditions(bool accepted) {
    // Written at once, without the delay the other saving setters use.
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
    // Only the returned value is limited: a stored 20 reads as 14 and stays 20 in the profile.
    return std::clamp(_profile.CameraFov, 0.0f, CAMERA_FOV_MAX);
}

float ProfileManager::CameraDistance() const {
    return std::clamp(_profile.CameraDistance, 0.0f, CAMERA_DISTANCE_MAX);
}

float ProfileManager::Sensitivity() const {
    // The lower limit is not zero here: a stored 50 reads as 100, while the default of 460 passes
    // unchanged.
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

const game::PlayableCharacter& ProfileManager::PlayableCharacter() const {
    return RequiredTable<PlayableCharacterTable>("PlayableCharacterTable")
        .GetByIndex(_profile.Character);
}

void ProfileManager::SetPlayableCharacter(const game::PlayableCharacter& character) {
    // Neither this setter nor SetDifficulty asks for a save, so the choice reaches the file with
    // the next one.
    _profile.Character =
        RequiredTable<PlayableCharacterTable>("PlayableCharacterTable").IndexOf(character);
}

game::Difficulty* ProfileManager::Difficulty() const {
    return RequiredTable<DifficultiesTable>("DifficultiesTable").GetByIndex(_profile.Difficulty);
}

void ProfileManager::SetDifficulty(const game::Difficulty* difficulty) {
    _profile.Difficulty = RequiredTable<DifficultiesTable>("DifficultiesTable").IndexOf(difficulty);
}

std::vector<TalentWrapper> ProfileManager::Talents() const {
    const TalentsTable& table = RequiredTable<TalentsTable>("TalentsTable");
    std::vector<TalentWrapper> talents;
    for (const game::TalentData& data : _profile.TalentData) {
        std::optional<TalentWrapper> wrapper = data.FromData(table);
        if (!wrapper) continue;
        // Compares the talent alone, so of two records for one talent the first wins, whatever
        // tier the second has.
        const bool known = std::any_of(talents.begin(), talents.end(), [&](const TalentWrapper& t) {
            return t.Talent == wrapper->Talent;
        });
        if (!known) talents.push_back(std::move(*wrapper));
    }
    return talents;
}

void ProfileManager::SetTalents(const std::vector<TalentWrapper>& talents) {
    _profile.TalentData.clear();
    // Wrappers without a talent are dropped, as they have no key to be found by later.
    for (const TalentWrapper& wrapper : talents)
        if (wrapper.Talent) _profile.TalentData.push_back(wrapper.ToData());
    SaveProfileRequest();
}

std::vector<QuestProgress> ProfileManager::Quests() const {
    const QuestsTable& table = RequiredTable<QuestsTable>("QuestsTable");
    std::vector<QuestProgress> quests;
    for (const game::QuestData& data : _profile.QuestData) {
        std::optional<QuestProgress> progress = data.FromData(table);
        if (!progress) continue;
        // The first record of a quest wins here too; counts of repeated records are not added up.
        const bool known = std::any_of(quests.begin(), quests.end(), [&](const QuestProgress& q) {
            return q.Quest == progress->Quest;
        });
        if (!known) quests.push_back(std::move(*progress));
    }
    return quests;
}

void ProfileManager::SetQuests(const std::vector<QuestProgress>& quests) {
    // Fetched before the records are cleared: if the table is missing, the exception leaves the
    // old quest records intact.
    const QuestsTable& table = RequiredTable<QuestsTable>("QuestsTable");
    _profile.QuestData.clear();
    for (const QuestProgress& progress : quests) {
        // A quest outside the table is not stored, since reading could not find it again by its
        // key.
        const bool listed = progress.Quest && std::find(table.Quests.begin(), table.Quests.end(),
                                                        progress.Quest) != table.Quests.end();
        if (listed) _profile.QuestData.push_back(progress.ToData());
    }
    SaveProfileRequest();
}

}  // namespace game
