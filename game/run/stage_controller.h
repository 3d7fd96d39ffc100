#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/combat/character.h"
#include "game/run/enemy_spawn_preset.h"
#include "game/run/player_trigger.h"
#include "game/run/spawn_point.h"

namespace game {

struct CharacterDiedEvent;
struct PlayerLoadedEvent;

enum class StageType { Passage = 0, Waves = 1, Boss = 2 };
constexpr std::array<engine::EnumName<StageType>, 3> EnumNames(StageType) {
    return {
        {{StageType::Passage, "Passage"}, {StageType::Waves, "Waves"}, {StageType::Boss, "Boss"}}};
}

// Where a wave's enemy appears and whether it goes for the player, and after how long.
struct EnemySpawnSettings {
    engine::Ref<game::SpawnPoint> SpawnPoint;
    bool Chase = true;
    float ChaseDelay = 0;

    EnemySpawnSettings() = default;
    explicit EnemySpawnSettings(game::SpawnPoint* point) : SpawnPoint(point) {}

    template <class V>
    void Visit(V& v) {
        v("SpawnPoint", SpawnPoint);
        v("Chase", Chase);
        v("ChaseDelay", ChaseDelay, engine::AtLeast(0));
    }
};

// What a stage scene is: a passage whose exit opens at once, a sequence of enemy waves, or a boss
// fight. When the goal is met one exit opens; the player walking through it loads the next stage.
// In preview mode (the menu's background) only the camera is placed.
//
// A wave is cleared when its enemies are all dead and none is still waiting to appear; a stage
// is cleared once.
class StageController final : public engine::Component {
public:
    static constexpr float DELAY_BETWEEN_SPAWNS = 0.5f;
    static constexpr float CHASE_RANGE = 100.0f;
    static constexpr float EXIT_RADIUS = 2.0f;

    StageType Type = StageType::Passage;
    engine::Ref<game::SpawnPoint> Enter;
    std::vector<engine::Ref<PlayerTrigger>> Exits;

    void NextStage();
    void OpenRandomExit();
    void OpenAllExits();
    void CloseAllExits();
    void StartBossEncounter();

    int WaveIndex() const { return _waveIndex; }
    int WaveCount() const { return static_cast<int>(_spawns.size()); }
    int AliveEnemies() const { return static_cast<int>(_aliveEnemies.size()); }
    int PendingSpawns() const { return _pendingSpawns; }
    size_t SpawnSettingsCount() const { return _spawnSettings.size(); }
    const Character* Boss() const { return _boss.Get(); }
    bool Begun() const { return _begun; }
    bool Cleared() const { return _cleared; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Enter", Enter, engine::kNotRequired);
        v("Exits", Exits);
        v("_itemSpawnPreset", _itemSpawnPreset);
        v("_itemSpawnPoints", _itemSpawnPoints);
        v("_spawnRandomStartPoint", _spawnRandomStartPoint);
        v("_spawns", _spawns);
        v("_spawnSettings", _spawnSettings);
        v("_spawnTime", _spawnTime, engine::AtLeast(0));
        v("_spawnVFX", _spawnVFX);
        v("_boss", _boss, engine::kNotRequired);
        v("_preview", _preview, engine::kNotRequired);
        // Run-time state, so that the state hash sees it.
        v("WaveIndex", _waveIndex);
        v("PendingSpawns", _pendingSpawns);
        v("Cleared", _cleared);
    }

private:
    void Subscribe();
    void ShowPreview();
    void BeginStage();
    void SpawnItems();
    void StartWave();
    void StageCleared();
    void NotifyPassageOpen();
    engine::Routine SpawnWaveRoutine(SpawnRoll roll);
    engine::Routine SpawnEnemyRoutine(engine::Ref<Character> enemy, EnemySpawnSettings settings,
                                      float timer);
    void OnCharacterDied(const CharacterDiedEvent& e);
    void OnPlayerLoaded(const PlayerLoadedEvent& e);

    std::string _itemSpawnPreset;
    std::vector<engine::Ref<game::SpawnPoint>> _itemSpawnPoints;
    bool _spawnRandomStartPoint = true;
    std::vector<std::string> _spawns;
    std::vector<EnemySpawnSettings> _spawnSettings;
    float _spawnTime = 0;
    std::string _spawnVFX;
    engine::Ref<Character> _boss;
    engine::Ref<game::SpawnPoint> _preview;

    std::vector<engine::Ref<Character>> _aliveEnemies;
    bool _subscribed = false;
    bool _waitingForPlayer = false;
    bool _begun = false;
    bool _cleared = false;
    int _waveIndex = 0;
    // Enemies of the current wave rolled but not yet in the scene.
    int _pendingSpawns = 0;
};

}  // namespace game
