#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/hasher.h"
#include "engine/routines/routine.h"
#include "game/core/manager.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/playable_character.h"
#include "game/persistence/profile.h"
#include "game/progression/quest_progress.h"
#include "game/progression/talent_wrapper.h"

namespace game {

// Owns the player's profile: loads "Player.save" when installed and writes it back at once or,
// for bursts of changes, once SAVE_DELAY seconds of real time after the first of them. Every other
// part reads and changes the profile through these properties.
class ProfileManager : public Manager {
public:
    static constexpr std::string_view PROFILE_SAVE_FILE = "Player.save";
    // An unreadable profile is kept as "Player.save.corrupt.<n>" instead of being overwritten by
    // a new one; the newest few are kept.
    static constexpr std::string_view PROFILE_CORRUPT_SUFFIX = ".corrupt";
    static constexpr int KEPT_CORRUPT_PROFILES = 3;
    static constexpr float SAVE_DELAY = 5.0f;

    void Install() override { Load(); }
    // Reads the file; a missing or empty one starts a new profile (Clear). One that holds no
    // profile is kept aside; one that cannot be read or written is left as it is, and never
    // saved over.
    void Load();
    // Writes the profile now and cancels a pending delayed save. False when the file could not be
    // written, or must not be (see Load).
    bool Save();
    // Saves SAVE_DELAY seconds of real time from now, unless a save is already pending.
    void SaveProfileRequest();
    // Starts a new profile and saves it.
    void Clear();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // True when this start created a new profile.
    bool FirstLaunch() const { return _firstLaunch; }

    bool TermsAndConditions() const { return _profile.TermsAndConditions; }
    void SetTermsAndConditions(bool accepted);

    int Essence() const { return _profile.Essence; }
    void SetEssence(int essence);
    int TotalVictories() const { return _profile.TotalVictories; }
    void SetTotalVictories(int victories);
    int TotalDefeats() const { return _profile.TotalDefeats; }
    void SetTotalDefeats(int defeats);

    // Counters kept for the next save that something else asks for.
    int TotalKills() const { return _profile.TotalKills; }
    void SetTotalKills(int kills) { _profile.TotalKills = kills; }
    int TotalDeaths() const { return _profile.TotalDeaths; }
    void SetTotalDeaths(int deaths) { _profile.TotalDeaths = deaths; }
    int TotalRevivals() const { return _profile.TotalRevivals; }
    void SetTotalRevivals(int revivals) { _profile.TotalRevivals = revivals; }
    int TotalSessions() const { return _profile.TotalSessions; }
    void SetTotalSessions(int sessions) { _profile.TotalSessions = sessions; }
    int TotalGold() const { return _profile.TotalGold; }
    void SetTotalGold(int gold) { _profile.TotalGold = gold; }
    int TotalEssence() const { return _profile.TotalEssence; }
    void SetTotalEssence(int essence) { _profile.TotalEssence = essence; }
    float TotalTime() const { return _profile.TotalTime; }
    void SetTotalTime(float seconds) { _profile.TotalTime = seconds; }
    // Real seconds the game has run. Kept in double so that adding one frame at a time still
    // counts after hundreds of hours: add the frame's time to this value, not to a float copy.
    double TotalGameTime() const { return _profile.TotalGameTime; }
    void SetTotalGameTime(double seconds) { _profile.TotalGameTime = seconds; }

    // Settings: the settings window saves when it closes. The file keeps what was written; reads
    // clamp into the range the settings allow.
    bool AimAssist() const { return _profile.AimAssist; }
    void SetAimAssist(bool on) { _profile.AimAssist = on; }
    const std::string& Language() const { return _profile.Language; }
    void SetLanguage(std::string language) { _profile.Language = std::move(language); }
    float CameraFov() const;
    void SetCameraFov(float fov) { _profile.CameraFov = fov; }
    float CameraDistance() const;
    void SetCameraDistance(float distance) { _profile.CameraDistance = distance; }
    float Sensitivity() const;
    void SetSensitivity(float sensitivity) { _profile.Sensitivity = sensitivity; }
    float Volume() const;
    void SetVolume(float volume) { _profile.Volume = volume; }
    float Ambience() const;
    void SetAmbience(float volume) { _profile.Ambience = volume; }
    float Sound() const;
    void SetSound(float volume) { _profile.Sound = volume; }
    float Music() const;
    void SetMusic(float volume) { _profile.Music = volume; }

    // The chosen character and difficulty, kept as indices into their tables: reads clamp the
    // index into the table, and a row that is not in it is stored as the first.
    int PlayableCharacterIndex() const { return _profile.Character; }
    const game::PlayableCharacter& PlayableCharacter() const;
    void SetPlayableCharacter(const game::PlayableCharacter& character);
    int DifficultyIndex() const { return _profile.Difficulty; }
    game::Difficulty* Difficulty() const;
    void SetDifficulty(const game::Difficulty* difficulty);

    // Learned talents and quest progress, found again in their tables. Records whose key names
    // nothing, talents without a learned tier and second records of one talent or quest are
    // left out. Writing replaces the records and saves after the delay.
    std::vector<TalentWrapper> Talents() const;
    void SetTalents(const std::vector<TalentWrapper>& talents);
    std::vector<QuestProgress> Quests() const;
    void SetQuests(const std::vector<QuestProgress>& quests);

    // No designer fields.
    template <class V>
    void Visit(V&) {}
    // The profile is state the run reads (essence for a revival, talents, the aim settings) and
    // changes; its play time counts real time, pauses included, which no simulation reads.
    void HashState(engine::Hasher& h) const;

private:
    static constexpr float CAMERA_FOV_MAX = 14.0f;
    static constexpr float CAMERA_DISTANCE_MAX = 1.6f;
    static constexpr float SENSITIVITY_MIN = 100.0f;
    static constexpr float SENSITIVITY_MAX = 700.0f;

    engine::Routine SaveAfterDelay();
    // The file exists but holds no profile: keep it for the player, start anew.
    void Recover(std::string_view reason);
    // The file must stay as it is: play on without saving over it.
    void BlockSaves(std::string_view reason);

    game::Profile _profile;
    bool _firstLaunch = false;
    // Changes wait for a delayed save.
    bool _saveRequest = false;
    engine::RoutineHandle _delayedSave;
    // Set when saving would destroy a file that must be kept (see Load).
    bool _saveBlocked = false;
};

}  // namespace game
