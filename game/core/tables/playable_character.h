#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "game/combat/character.h"
#include "game/progression/quest.h"

namespace game {

// A character the player can pick: what is spawned (Character), what the menu shows (View,
// FrameColor) and the quests that unlock it. Name matches Character::Name.
struct PlayableCharacter {
    std::string Name;
    std::string Description;
    engine::Ref<game::Character> Character;
    engine::Color FrameColor;
    engine::Ref<engine::SceneObject> View;
    std::vector<engine::Ref<Quest>> RequiredQuests;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Description", Description);
        v("Character", Character);
        v("FrameColor", FrameColor);
        v("View", View);
        v("RequiredQuests", RequiredQuests);
    }
};

}  // namespace game
