#pragma once

#include <string>
#include <vector>

#include "game/persistence/quest_data.h"
#include "game/persistence/talent_data.h"

namespace game {

// Everything kept about the player between runs. The public fields, in this order, are the keys
// of "Player.save"; the initial values are those of a new profile.
struct Profile {
    std::string Version = "0";
    std::string ProfileVersion = "0.1";
    int Essence = 0;
    int TotalKills = 0;
    int TotalDeaths = 0;
    int TotalRevivals = 0;
    int TotalGold = 0;
    int TotalEssence = 0;
    int TotalSessions = 0;
    int TotalVictories = 0;
    int TotalDefeats = 0;
    float TotalTime = 0.0f;
    // Grows by a frame's real time every frame: a float would stop counting after a few hundred
    // hours of play.
    double TotalGameTime = 0.0;
    int Character = 0;
    int Difficulty = 0;
    bool TermsAndConditions = false;
    std::string Language = "EN";
    bool AimAssist = true;
    float CameraFov = 0.0f;
    float CameraDistance = 0.0f;
    float Sensitivity = 460.0f;
    float Volume = 0.5f;
    float Ambience = 1.0f;
    float Sound = 1.0f;
    float Music = 1.0f;
    std::vector<::game::TalentData> TalentData;
    std::vector<::game::QuestData> QuestData;

    template <class V>
    void Visit(V& v) {
        v("Version", Version);
        v("ProfileVersion", ProfileVersion);
        v("Essence", Essence);
        v("TotalKills", TotalKills);
        v("TotalDeaths", TotalDeaths);
        v("TotalRevivals", TotalRevivals);
        v("TotalGold", TotalGold);
        v("TotalEssence", TotalEssence);
        v("TotalSessions", TotalSessions);
        v("TotalVictories", TotalVictories);
        v("TotalDefeats", TotalDefeats);
        v("TotalTime", TotalTime);
        v("TotalGameTime", TotalGameTime);
        v("Character", Character);
        v("Difficulty", Difficulty);
        v("TermsAndConditions", TermsAndConditions);
        v("Language", Language);
        v("AimAssist", AimAssist);
        v("CameraFov", CameraFov);
        v("CameraDistance", CameraDistance);
        v("Sensitivity", Sensitivity);
        v("Volume", Volume);
        v("Ambience", Ambience);
        v("Sound", Sound);
        v("Music", Music);
        v("TalentData", TalentData);
        v("QuestData", QuestData);
    }

    bool operator==(const Profile&) const = default;
};

}  // namespace game
