/*
 * Enters combat classes in the shared type registry, each under a string equal to its class name.
 * Skill types are left to RegisterSkillTypes, called partway through, and AddCombatContentChecks
 * runs once all the registrations here are done.
 */
#include "game/combat/register_combat_types.h"

#include "engine/reflect/type_registry.h"
#include "game/combat/ai.h"
#include "game/combat/character_charges.h"
#include "game/combat/character_drop.h"
#include "game/combat/character_effects.h"
#include "game/combat/character_highlight_effects.h"
#include "game/combat/character_hitbox.h"
#include "game/combat/charge.h"
#include "game/combat/combat_content_checks.h"
#include "game/combat/navigation_agent_manager.h"
#include "game/combat/projectile_common.h"
#include "game/combat/projectile_hitscan.h"
#include "game/combat/projectile_melee.h"
#include "game/combat/projectile_missile.h"
#include "game/combat/projectile_physical.h"
#include "game/combat/skills/register_skill_types.h"
#include "game/combat/training_aim.h"

namespace game {

void RegisterCombatTypes() {
    // Must stay a reference, since the entries have to land in the shared registry and not in a
    // local copy.
    auto& types = engine::TypeRegistry::Get();
    types.Register<NavigationAgentManager>("NavigationAgentManager");
    types.Register<CharacterHitbox>("CharacterHitbox");
    types.Register<CharacterDrop>("CharacterDrop");
    types.Register<CharacterCharges>("CharacterCharges");
    types.Register<Charge>("Charge");
    RegisterSkillTypes();
    // The string is a separate literal, so renaming the class in C++ does not change the name it
    // is registered under.
    types.Register<ProjectileCommon>("ProjectileCommon");
    types.Register<ProjectileHitscan>("ProjectileHitscan");
    types.Register<ProjectileMissile>("ProjectileMissile");
    types.Register<ProjectilePhysical>("ProjectilePhysical");
    types.Register<ProjectileMelee>("ProjectileMelee");
    types.Register<TrainingAim>("TrainingAim");
    types.Register<AI>("AI");
    types.Register<CharacterEffects>("CharacterEffects");
    types.Register<CharacterHighlightEffects>("CharacterHighlightEffects");
    AddCombatContentChecks();
}

}  // namespace game
