/*
 * Adds a weapon check to the engine's object checks. CheckWeapons goes through the weapons below a
 * root object. A melee weapon without reach becomes a load error, while a high multistrike is only
 * logged.
 */
#include "game/combat/combat_content_checks.h"

#include <vector>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/scene/content_validator.h"
#include "game/combat/projectile_melee.h"
#include "game/combat/weapon.h"

namespace game {
namespace {

void CheckWeapons(const engine::SceneObject& root, const std::string& file,
                  engine::LoadErrors& errors) {
    std::vector<Weapon*> weapons;
    root.GetComponentsInChildren(weapons, true);
    for (const Weapon* weapon : weapons) {
        const std::string object = weapon->Owner().Path() + " (Weapon)";
        // The cast yields null for a missing template, so such a weapon is not tested for reach.
        // The negated comparison also catches a NaN reach.
        if (dynamic_cast<const ProjectileMelee*>(weapon->ProjectileTemplate()) &&
            !(weapon->ModedAOE() > 0))
            errors.Add({file, object, "_aoe",
                        "a melee weapon needs a reach: its blade reaches as far as its _aoe"});
        if (weapon->Multistrike() > MULTISTRIKE_WARNING)
            engine::LogWarning(
                "{}: object '{}': field '_multistrike': {} projectiles a shot "
                "(more than {}); a shot fires at most {}",
                file, object, weapon->Multistrike(), MULTISTRIKE_WARNING, Weapon::MAX_MULTISTRIKE);
    }
}

}  // namespace

void AddCombatContentChecks() {
    // Repeated calls register the check once, so errors are not reported twice.
    static bool added = false;
    if (added) return;
    added = true;
    engine::AddObjectCheck(CheckWeapons);
}

}  // namespace game
