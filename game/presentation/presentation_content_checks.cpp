/*
 * Adds a rule to the engine's content checks that reports each floating text manager without
 * critical colours, naming the file, the object's path and the field.
 */
#include "game/presentation/presentation_content_checks.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/presentation/floating_text_manager.h"

namespace game {
namespace {

void CheckFloatingTexts(const engine::SceneObject& root, const std::string& file,
                        engine::LoadErrors& errors) {
    std::vector<FloatingTextManager*> managers;
    root.GetComponentsInChildren(managers, true);
    for (const FloatingTextManager* manager : managers)
        if (manager->CritColors().empty())
            errors.Add({file, manager->Owner().Path() + " (FloatingTextManager)", "_critColor",
                        "the damage numbers need a colour for each critical level, at least one"});
}

}  // namespace

void AddPresentationContentChecks() {
    // Later calls do nothing, so one missing colour is not reported several times.
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddObjectCheck(CheckFloatingTexts);
}

}  // namespace game
