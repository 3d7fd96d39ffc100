#include "game/combat/combat_content_checks.h"

#include <vector>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/combat/weapon.h"

namespace game {
namespace {

void WarnOfMultistrike(const engine::SceneObject& root, const std::string& file) {
    std::vector<Weapon*> weapons;
    root.GetComponentsInChildren(weapons, true);
    for (const Weapon* weapon : weapons)
        if (weapon->Multistrike() > MULTISTRIKE_WARNING)
            engine::LogWarning(
                "{}: object '{} (Weapon)': field '_multistrike': {} projectiles a "
                "shot (more than {}); the shot fires at most {}",
                file, weapon->Owner().Path(), weapon->Multistrike(), MULTISTRIKE_WARNING,
                Weapon::MAX_MULTISTRIKE);
}

}  // namespace

void AddCombatContentChecks() {
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddContentCheck([](const engine::Content& content, const engine::Scene* scene,
                               const std::string& file, engine::LoadErrors&) {
        if (scene) {
            for (const auto& root : scene->Roots()) WarnOfMultistrike(*root, file);
            return;
        }
        for (const std::string& name : content.TemplateNames())
            if (const engine::SceneObject* root = content.FindTemplate(name))
                WarnOfMultistrike(*root, "template " + name);
    });
}

}  // namespace game
