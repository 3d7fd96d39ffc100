#include "game/loot/loot_content_checks.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/loot/chest.h"

namespace game {
namespace {

bool Offers(ChestType type) {
    return type == ChestType::SelectGlyph || type == ChestType::SelectWeapon ||
           type == ChestType::SelectMajorGlyph;
}

void CheckChests(const engine::SceneObject& root, const std::string& file,
                 engine::LoadErrors& errors) {
    std::vector<Chest*> chests;
    root.GetComponentsInChildren(chests, true);
    for (const Chest* chest : chests)
        if (Offers(chest->Type()) &&
            chest->SelectSocketCount() < static_cast<size_t>(std::max(chest->SelectAmount(), 0)))
            errors.Add({file, chest->Owner().Path() + " (Chest)", "_selectSockets",
                        "a chest needs a select socket for each of the " +
                            std::to_string(chest->SelectAmount()) + " items it offers"});
}

}  // namespace

void AddLootContentChecks() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddObjectCheck(CheckChests);
}

}  // namespace game
