#pragma once

#include <vector>

#include "game/persistence/glyph_data.h"
#include "game/persistence/talent_data.h"
#include "game/persistence/weapon_data.h"

namespace game {

// The checkpoint of a run: where it stands and what the player carries at the start of the stage
// reached. The public fields, in this order, are the keys of "Session.save"; the initial values
// are those of a new run.
struct PlayerSession {
    // Program starts that found this record since it was written for a new stage.
    int Restored = 0;
    int CharacterIndex = 0;
    int DifficultyIndex = 0;
    int StageIndex = 0;
    int ActiveWeaponIndex = 0;
    int Gold = 0;
    float Health = 100.0f;
    float Shield = 0.0f;
    float Armor = 0.0f;
    int SessionGold = 0;
    int SessionEssence = 0;
    float SessionDamage = 0.0f;
    float SessionTime = 0.0f;
    int EssenceRevivals = 0;
    // The run's own talents: those of the whole profile stay out.
    std::vector<::game::TalentData> TalentData;
    std::vector<::game::WeaponData> WeaponData;
    std::vector<::game::GlyphData> GlyphData;

    template <class V>
    void Visit(V& v) {
        v("Restored", Restored);
        v("CharacterIndex", CharacterIndex);
        v("DifficultyIndex", DifficultyIndex);
        v("StageIndex", StageIndex);
        v("ActiveWeaponIndex", ActiveWeaponIndex);
        v("Gold", Gold);
        v("Health", Health);
        v("Shield", Shield);
        v("Armor", Armor);
        v("SessionGold", SessionGold);
        v("SessionEssence", SessionEssence);
        v("SessionDamage", SessionDamage);
        v("SessionTime", SessionTime);
        v("EssenceRevivals", EssenceRevivals);
        v("TalentData", TalentData);
        v("WeaponData", WeaponData);
        v("GlyphData", GlyphData);
    }

    bool operator==(const PlayerSession&) const = default;
};

}  // namespace game
