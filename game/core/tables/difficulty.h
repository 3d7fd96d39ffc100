#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/progression/quest.h"

namespace game {

// One difficulty level: how much stronger and more numerous enemies get, and what a revival costs.
// Name and Description are localisation keys.
class Difficulty : public engine::Asset {
public:
    bool Enabled = false;
    std::string Name;
    std::string Description;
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
        v("GoldDropScale", GoldDropScale);
        v("EssenceDropScale", EssenceDropScale);
        v("QuantityScale", QuantityScale);
        v("MaxHealthBaseScale", MaxHealthBaseScale);
        v("MaxHealthScale", MaxHealthScale);
        v("DamageBaseScale", DamageBaseScale);
        v("DamageScale", DamageScale);
        v("SpecialChance", SpecialChance);
        v("EssenceReviveBaseCost", EssenceReviveBaseCost);
        v("EssenceReviveScale", EssenceReviveScale);
        v("RequiredQuests", RequiredQuests);
    }
};

}  // namespace game
