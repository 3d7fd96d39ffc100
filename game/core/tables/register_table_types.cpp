#include "game/core/tables/register_table_types.h"

#include "engine/reflect/type_registry.h"
#include "game/combat/character.h"
#include "game/core/core_manager.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/talents_table.h"
#include "game/progression/quest.h"

namespace game {

void RegisterTableTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<CoreManager>("CoreManager");

    registry.Register<DifficultiesTable>("DifficultiesTable");
    registry.Register<PlayableCharacterTable>("PlayableCharacterTable");
    registry.Register<QuestsTable>("QuestsTable");
    registry.Register<TalentsTable>("TalentsTable");

    registry.Register<Difficulty>("Difficulty");
    registry.Register<Quest>("Quest");
    registry.Register<Character>("Character");
}

}  // namespace game
