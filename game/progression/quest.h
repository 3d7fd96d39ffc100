#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/presentation/lstring.h"
#include "game/progression/quest_condition.h"
#include "game/progression/quest_enums.h"
#include "game/progression/quest_sequence.h"

namespace game {

class Glyph;
class Talent;
class Weapon;

// A lasting goal: it counts its Event while every condition holds, up to RequiredAmount, and then
// pays its rewards. Its Name key is its identity in the profile. Its reward weapons and glyphs
// stay out of the drop pools until it is complete.
class Quest : public engine::Asset {
public:
    Lstring Name;
    Lstring Description;
    std::string Icon;
    bool Hidden = false;
    bool UseRewardIcon = false;
    bool UseRewardName = false;
    int RequiredAmount = 0;
    QuestEvent Event = QuestEvent::PlayerEnemyKilled;
    std::vector<QuestCondition> Conditions;
    QuestSequence Sequence;
    int Essence = 0;
    std::vector<engine::Ref<Weapon>> WeaponRewards;
    std::vector<engine::Ref<Glyph>> GlyphRewards;
    std::vector<engine::Ref<Talent>> TalentRewards;

    // The title shown: the first reward's ("@WEAPON: " and its name key for a weapon) when
    // UseRewardName, else Name.
    Lstring GetTitle() const;
    // The icon shown: the first reward's when UseRewardIcon, else Icon.
    std::string GetIcon() const;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Icon", Icon, engine::kNotRequired);
        v("Hidden", Hidden);
        v("UseRewardIcon", UseRewardIcon, engine::kNotRequired);
        v("UseRewardName", UseRewardName, engine::kNotRequired);
        v("RequiredAmount", RequiredAmount, engine::AtLeast(0));
        v("Event", Event, engine::kNotRequired);
        v("Conditions", Conditions, engine::kNotRequired);
        v("Sequence", Sequence, engine::kNotRequired);
        v("Essence", Essence, engine::kNotRequired);
        v("WeaponRewards", WeaponRewards, engine::kNotRequired);
        v("GlyphRewards", GlyphRewards, engine::kNotRequired);
        v("TalentRewards", TalentRewards, engine::kNotRequired);
    }
};

}  // namespace game
