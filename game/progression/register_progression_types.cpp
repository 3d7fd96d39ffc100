/*
 * Enters the talent types, both managers and the sequence target in the type registry, then adds
 * the progression content checks.
 */
#include "game/progression/register_progression_types.h"

#include "engine/reflect/type_registry.h"
#include "game/progression/character_talent.h"
#include "game/progression/character_talents.h"
#include "game/progression/log_manager.h"
#include "game/progression/player_talent.h"
#include "game/progression/progression_content_checks.h"
#include "game/progression/quest_manager.h"
#include "game/progression/quest_sequence_target.h"
#include "game/progression/skill_talents.h"

namespace game {

void RegisterProgressionTypes() {
    auto& types = engine::TypeRegistry::Get();
    // The name is written apart from the type, so renaming a class leaves its registered name
    // unchanged until the string is edited too.
    types.Register<CharacterTalent>("CharacterTalent");
    types.Register<CharacterTalents>("CharacterTalents");
    types.Register<DualWieldSkillTalent>("DualWieldSkillTalent");
    types.Register<GrenadeSkillTalent>("GrenadeSkillTalent");
    types.Register<LogManager>("LogManager");
    types.Register<PlayerTalent>("PlayerTalent");
    types.Register<QuestManager>("QuestManager");
    types.Register<QuestSequenceTarget>("QuestSequenceTarget");
    AddProgressionContentChecks();
}

}  // namespace game
