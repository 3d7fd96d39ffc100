/*
 * Plain data for one difficulty level, filled through Visit, which gives each field its content
 * name and, for the numbers, the range it must keep. No formula lives here: the code that reads a
 * scale decides how it is applied.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"
#include "game/progression/quest.h"

namespace game {

// One difficulty level: how much stronger and more numerous enemies get, and what a revival costs.
// Name and Description are localisation keys.
class Difficulty : public engine::Asset {
public:
    bool Enabled = false;
    std::string Name;
    std::string Description;
    // The zero defaults from here on lie within the ranges declared in Visit, so a field that
    // content leaves out is still valid.
    float GoldDropScale = 0;
    float EssenceDropScale = 0;
    float QuantityScale = 0;
    float MaxHealthBaseScale = 0;
    float MaxHealthScale = 0;
    float DamageBaseScale = 0;
    float DamageScale = 0;
    float SpecialChance = 0;
    int EssenceReviveBaseCost = 0;
    int EssenceReviveScale = 0;
    std::vector<engine::Ref<Quest>> RequiredQuests;

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("Name", Name);
        v("Description", Description);
        // The ranges belong to the visited fields, not to the members: code that assigns a member
        // directly gets no check from this class.
        v("GoldDropScale", GoldDropScale, engine::AtLeast(0));
        v("EssenceDropScale", EssenceDropScale, engine::AtLeast(0));
        v("QuantityScale", QuantityScale, engine::AtLeast(0));
        v("MaxHealthBaseScale", MaxHealthBaseScale, engine::AtLeast(0));
        v("MaxHealthScale", MaxHealthScale, engine::AtLeast(0));
        v("DamageBaseScale", DamageBaseScale, engine::AtLeast(0));
        v("DamageScale", DamageScale, engine::AtLeast(0));
        // A fraction rather than a percentage: one in four is written 0.25, and 25 is out of
        // range.
        v("SpecialChance", SpecialChance, engine::InRange(0, 1));
        v("EssenceReviveBaseCost", EssenceReviveBaseCost, engine::AtLeast(0));
        v("EssenceReviveScale", EssenceReviveScale, engine::AtLeast(0));
        v("RequiredQuests", RequiredQuests);
    }
};

}  // namespace game
