/*
 * Fills the shared type registry with the combat skill classes, together with the telegraphs and
 * the prop type that skills place in the world. Each entry pairs a C++ type with the name that
 * content uses for it. The strings happen to match the class names, but nothing ties the two
 * together, so either can change without the compiler noticing.
 */
#include "game/combat/skills/register_skill_types.h"

#include "engine/reflect/type_registry.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/combat/skills/area_skills.h"
#include "game/combat/skills/boss_skills.h"
#include "game/combat/skills/disintegration_beams_skill.h"
#include "game/combat/skills/dual_wield_skill.h"
#include "game/combat/skills/explode_skill.h"
#include "game/combat/skills/grenade_skill.h"
#include "game/combat/skills/laser_skills.h"
#include "game/combat/skills/melee_hit_skill.h"
#include "game/combat/skills/owner_skills.h"
#include "game/combat/skills/rock_skills.h"
#include "game/combat/skills/skill_prop.h"
#include "game/combat/telegraph.h"
#include "game/loot/drop_table.h"

namespace game {

// A new skill class needs its own line here and its header included above. When a class is
// renamed, its string should stay as it is, or content that holds the old name no longer matches.
void RegisterSkillTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<CircleTelegraph>("CircleTelegraph");
    types.Register<LineTelegraph>("LineTelegraph");
    types.Register<SkillProp>("SkillProp");
    types.Register<GrenadeSkill>("GrenadeSkill");
    types.Register<DualWieldSkill>("DualWieldSkill");
    // The skill's header only forward declares AI, which its Visit handles through a Ref, so ai.h
    // is included above to give the full type.
    types.Register<MeleeHitSkill>("MeleeHitSkill");
    types.Register<ExplodeSkill>("ExplodeSkill");
    types.Register<DisintegrationBeamsSkill>("DisintegrationBeamsSkill");
    types.Register<AreaStatusSkill>("AreaStatusSkill");
    types.Register<DamageSelfSkill>("DamageSelfSkill");
    types.Register<DischargeSkill>("DischargeSkill");
    types.Register<GetChargesSkill>("GetChargesSkill");
    types.Register<RandomBuffSkill>("RandomBuffSkill");
    types.Register<ReloadWeaponSkill>("ReloadWeaponSkill");
    types.Register<UseCharacterSkill>("UseCharacterSkill");
    types.Register<WeaponFireSkill>("WeaponFireSkill");
    types.Register<DropItemSkill>("DropItemSkill");
    types.Register<CharacterHighlightSkill>("CharacterHighlightSkill");
    types.Register<EnergyLinkSkill>("EnergyLinkSkill");
    types.Register<PhoenixFeatherSkill>("PhoenixFeatherSkill");
    types.Register<LaserTrapSkill>("LaserTrapSkill");
    types.Register<LaserSkill>("LaserSkill");
    types.Register<GolemLaserSkill>("GolemLaserSkill");
    types.Register<GroundRocksSkill>("GroundRocksSkill");
    types.Register<ThrowBigRockSkill>("ThrowBigRockSkill");
    types.Register<ThrowRocksSkill>("ThrowRocksSkill");
    types.Register<AntimatterShieldSkill>("AntimatterShieldSkill");
    types.Register<DisintegrationSpheresSkill>("DisintegrationSpheresSkill");
    types.Register<SummonSkill>("SummonSkill");
    types.Register<ColumnThrowSkill>("ColumnThrowSkill");
    types.Register<AvalancheSkill>("AvalancheSkill");
}

}  // namespace game
