/*
 * Enters the table classes, the row assets and the row components in the shared type registry,
 * each under a string name. ReloadTables looks a table's class up there and writes the registered
 * name as the "type" value of the table's file, so these strings are part of the content format
 * and not just labels. The registration has to run before content that uses the classes is loaded
 * or written back.
 */
#include "game/core/tables/register_table_types.h"

#include "engine/reflect/type_registry.h"
#include "game/combat/character.h"
#include "game/combat/game_effect.h"
#include "game/combat/weapon.h"
#include "game/combat/weapon_mods_group.h"
#include "game/core/core_manager.h"
#include "game/core/tables/audio_presets_table.h"
#include "game/core/tables/audio_table.h"
#include "game/core/tables/difficulties_table.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/drop_ignore_table.h"
#include "game/core/tables/effects_table.h"
#include "game/core/tables/game_config_table.h"
#include "game/core/tables/glyphs_table.h"
#include "game/core/tables/item_presets_table.h"
#include "game/core/tables/localization_data_table.h"
#include "game/core/tables/playable_character_table.h"
#include "game/core/tables/quests_table.h"
#include "game/core/tables/rarity_color_table.h"
#include "game/core/tables/rarity_weight_table.h"
#include "game/core/tables/special_enemy_table.h"
#include "game/core/tables/stages_table.h"
#include "game/core/tables/talents_table.h"
#include "game/core/tables/wave_presets_table.h"
#include "game/core/tables/weapon_mods_table.h"
#include "game/core/tables/weapons_table.h"
#include "game/loot/item_spawn_preset.h"
#include "game/presentation/audio.h"
#include "game/presentation/audio_preset.h"
#include "game/presentation/localization_table.h"
#include "game/progression/glyph.h"
#include "game/progression/quest.h"
#include "game/run/enemy_spawn_preset.h"

namespace game {

void RegisterTableTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The table reload finds managers by comparing "type" with this exact string, so the two must
    // change together.
    registry.Register<CoreManager>("CoreManager");

    // TableJson takes both the type name and the field writer from the registry entry, so a new
    // table class needs a line here before a reload can write it.
    registry.Register<AudioPresetsTable>("AudioPresetsTable");
    registry.Register<AudioTable>("AudioTable");
    registry.Register<DifficultiesTable>("DifficultiesTable");
    registry.Register<DropIgnoreTable>("DropIgnoreTable");
    registry.Register<EffectsTable>("EffectsTable");
    registry.Register<GameConfigTable>("GameConfigTable");
    registry.Register<GlyphsTable>("GlyphsTable");
    registry.Register<ItemPresetsTable>("ItemPresetsTable");
    registry.Register<LocalizationDataTable>("LocalizationDataTable");
    // The rows of this table, like those of StagesTable, RarityColorTable and RarityWeightTable,
    // are plain structs visited in place, so they have no registration of their own below.
    registry.Register<PlayableCharacterTable>("PlayableCharacterTable");
    registry.Register<QuestsTable>("QuestsTable");
    registry.Register<RarityColorTable>("RarityColorTable");
    registry.Register<RarityWeightTable>("RarityWeightTable");
    registry.Register<SpecialEnemyTable>("SpecialEnemyTable");
    registry.Register<StagesTable>("StagesTable");
    registry.Register<TalentsTable>("TalentsTable");
    registry.Register<WavePresetsTable>("WavePresetsTable");
    registry.Register<WeaponModsTable>("WeaponModsTable");
    registry.Register<WeaponsTable>("WeaponsTable");

    // Rows that are data assets of their own. Talent has only kinds, made by progression.
    registry.Register<AudioPreset>("AudioPreset");
    registry.Register<Difficulty>("Difficulty");
    registry.Register<EnemySpawnPreset>("EnemySpawnPreset");
    registry.Register<ItemSpawnPreset>("ItemSpawnPreset");
    registry.Register<LocalizationTable>("LocalizationTable");
    registry.Register<Quest>("Quest");
    // No table lists these groups as rows; WeaponModsTable gathers them and copies their Mods into
    // one flat list.
    registry.Register<WeaponModsGroup>("WeaponModsGroup");

    // Rows that are components on templates.
    registry.Register<Audio>("Audio");
    registry.Register<Character>("Character");
    registry.Register<GameEffect>("GameEffect");
    // Row class of two tables, GlyphsTable and SpecialEnemyTable, which differ in their default
    // folder.
    registry.Register<Glyph>("Glyph");
    registry.Register<Weapon>("Weapon");
}

}  // namespace game
