/*
 * Runs one stage from scene start to an open exit. Awake hooks up the exits and the death event,
 * and Start either begins the stage or waits for the player to load. BeginStage then lays out the
 * scene and branches on Type. Waves and bosses share one path to the end: living enemies sit in
 * _aliveEnemies, those still to appear are counted in _pendingSpawns, and OnCharacterDied moves on
 * once both are used up. Spawning is spread over routines, so these two must stay in step across
 * their waits.
 */
#include "game/run/stage_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/reflect/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "game/combat/ai.h"
#include "game/combat/character.h"
#include "game/core/chance_to_count.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/item_presets_table.h"
#include "game/core/tables/wave_presets_table.h"
#include "game/core/vfx_manager.h"
#include "game/loot/item.h"
#include "game/loot/item_spawn_preset.h"
#include "game/player/camera_controller.h"
#include "game/player/player_manager.h"
#include "game/presentation/text_format.h"
#include "game/presentation/ui_manager.h"
#include "game/run/enemy_spawn_preset.h"
#include "game/run/objective_manager.h"
#include "game/run/player_trigger.h"
#include "game/run/spawn_point.h"
#include "game/run/stage_manager.h"

namespace game {
namespace {

constexpr float kSpawnScatter = 0.25f;
constexpr float kNavSnapDistance = 2.0f;
constexpr float kSpawnEffectValue = 2.0f;
// Added to every chase wait, so a new enemy has a quarter of a second in the scene before
// TryChase, even with no delay set.
constexpr float kChaseGrace = 0.25f;

void Notify(const std::string& text, NotificationType type) {
    if (UIManager* ui = Game::UI()) ui->ShowNotification(text, type);
}

// Null both without a player manager and with one that has no character yet; Start takes either as
// a reason to wait.
Character* PlayerCharacter() {
    const PlayerManager* player = Game::Player();
    return player ? player->Character() : nullptr;
}

}  // namespace

void StageController::Awake() {
    if (!Game::Installed()) {
        engine::LogInfo("[StageController] No game root: loading Loader");
        engine::SceneManager::Current().LoadScene("Loader");
    }
    Subscribe();
    // Exits are bound whether open or shut. Opening one later only activates its object.
    for (const engine::Ref<PlayerTrigger>& exit : Exits)
        if (PlayerTrigger* trigger = exit.Get()) trigger->BindPlayerEnter([this] { NextStage(); });
}

// The flag stops a double subscription and tells OnDestroy whether there is one to remove.
// Listeners to the created event get a controller that has not begun.
void StageController::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::Subscribe<CharacterDiedEvent>(this, &StageController::OnCharacterDied);
    GameEvents::Raise(StageControllerCreatedEvent(this));
}

void StageController::Start() {
    const StageManager* stage = Game::Stage();
    // Preview is tested first, so such a stage never reaches BeginStage and the death handler,
    // which checks _begun, ignores it.
    if (stage && stage->PreviewMode()) {
        ShowPreview();
        return;
    }
    // A new or restored run loads its player only once the scene is in: the stage begins then.
    if (PlayerCharacter()) {
        BeginStage();
        return;
    }
    _waitingForPlayer = true;
    GameEvents::Subscribe<PlayerLoadedEvent>(this, &StageController::OnPlayerLoaded);
}

// One-shot: it drops its own subscription, and clearing the flag first keeps OnDestroy from
// removing it again.
void StageController::OnPlayerLoaded(const PlayerLoadedEvent&) {
    if (!_waitingForPlayer) return;
    _waitingForPlayer = false;
    GameEvents::Unsubscribe<PlayerLoadedEvent>(this, &StageController::OnPlayerLoaded);
    BeginStage();
}

void StageController::OnDestroy() {
    if (_subscribed)
        GameEvents::Unsubscribe<CharacterDiedEvent>(this, &StageController::OnCharacterDied);
    if (_waitingForPlayer)
        GameEvents::Unsubscribe<PlayerLoadedEvent>(this, &StageController::OnPlayerLoaded);
}

void StageController::ShowPreview() {
    const SpawnPoint* preview = _preview.Get();
    if (!preview) return;
    const PlayerManager* player = Game::Player();
    if (CameraController* camera = player ? player->CameraController() : nullptr) {
        camera->SetPosition(preview->Position());
        camera->SetRotation(preview->Rotation());
    }
}

void StageController::BeginStage() {
    if (_begun) return;
    _begun = true;
    if (const SpawnPoint* enter = Enter.Get())
        if (PlayerManager* player = Game::Player())
            player->Warp(enter->Position(), enter->Rotation());
    SpawnItems();
    // Must come before the switch, because a passage opens its exit there and would be shut again
    // otherwise.
    CloseAllExits();
    switch (Type) {
        case StageType::Passage:
            OpenRandomExit();
            break;
        case StageType::Waves:
            StartWave();
            break;
        case StageType::Boss:
            StartBossEncounter();
            break;
    }
}

// Gives each item its own random point. With three points and rolls of 2 and 2, the first three
// items are placed and the fourth ends the method. A missing table or preset places nothing.
void StageController::SpawnItems() {
    if (_itemSpawnPoints.empty()) return;
    const CoreManager* core = Game::Core();
    const ItemPresetsTable* table = core ? core->Get<ItemPresetsTable>() : nullptr;
    const ItemSpawnPreset* preset = table ? table->GetPreset(_itemSpawnPreset) : nullptr;
    if (!preset) return;
    // Used points are removed from this copy, so the configured list stays whole. Empty references
    // go first, since the loop uses each point without a check.
    std::vector<engine::Ref<SpawnPoint>> free = _itemSpawnPoints;
    std::erase_if(free, [](const auto& p) { return !p; });
    for (const ItemSpawn& spawn : preset->ItemSpawns) {
        const int n = ChanceToCount(engine::Random::Range(spawn.Min, spawn.Max));
        for (int i = 0; i < n; ++i) {
            if (free.empty()) return;
            const int at = engine::Random::Range(0, static_cast<int>(free.size()));
            // Read before the erase, which shifts the later references down onto this index.
            const SpawnPoint* point = free[size_t(at)].Get();
            free.erase(free.begin() + at);
            if (spawn.Item)
                engine::Instantiate(spawn.Item->Owner(), point->Position(), point->Rotation(),
                                    &Owner());
        }
    }
}

void StageController::CloseAllExits() {
    for (const engine::Ref<PlayerTrigger>& exit : Exits)
        if (exit) exit->SetActive(false);
}

void StageController::OpenAllExits() {
    for (const engine::Ref<PlayerTrigger>& exit : Exits)
        if (exit) exit->SetActive(true);
}

// Activates the chosen exit and leaves the others as they are, so they stay shut only because
// BeginStage closed them earlier.
void StageController::OpenRandomExit() {
    if (Exits.empty()) return;
    const int i = engine::Random::Range(0, static_cast<int>(Exits.size()));
    PlayerTrigger* exit = Exits[size_t(i)].Get();
    if (!exit) return;
    exit->SetActive(true);
    if (ObjectiveManager* objectives = Game::Objective())
        objectives->Track(std::make_unique<ReachObjective>(PlayerCharacter(),
                                                           exit->Owner().Position(), EXIT_RADIUS));
}

void StageController::StartWave() {
    if (_waveIndex >= static_cast<int>(_spawns.size())) return;
    // A single wave is not announced. The number shown starts at 1: index 0 of three waves reads
    // as 1/3.
    if (_spawns.size() >= 2)
        Notify(FillPlaceholders("@WAVE {0}/{1} @ISCOMMING", _waveIndex + 1, _spawns.size()),
               NotificationType::Danger);
    const CoreManager* core = Game::Core();
    const WavePresetsTable* table = core ? core->Get<WavePresetsTable>() : nullptr;
    const EnemySpawnPreset* preset =
        table ? table->GetPreset(_spawns[size_t(_waveIndex)]) : nullptr;
    const StageManager* stage = Game::Stage();
    const Difficulty* difficulty = stage ? stage->Difficulty() : nullptr;
    int total = 0;
    SpawnRoll roll;
    if (preset)
        roll = preset->Roll(difficulty ? difficulty->QuantityScale : 0.0f, total);
    else
        engine::LogWarning("[StageController] No wave preset {} and no default one",
                           _spawns[size_t(_waveIndex)]);
    if (ObjectiveManager* objectives = Game::Objective())
        objectives->Track(std::make_unique<KillEnemiesObjective>(total));
    // Counts the whole wave before any enemy appears, so that an early kill cannot end it while
    // others are due. Entries without an enemy are left out, just as SpawnWaveRoutine skips them.
    // This loop must run before the roll is moved away below.
    _pendingSpawns = 0;
    for (const auto& [enemy, count] : roll)
        if (enemy) _pendingSpawns += count;
    StartRoutine(SpawnWaveRoutine(std::move(roll)));
}

// Starts one routine per enemy, half a second apart, going round the spawn settings: with three
// settings and a start at 1, the order is 1, 2, 0, 1. The timer passed along is the enemy's offset
// in the wave: 0, 0.5, 1.0 and so on. The roll is taken by value because the routine outlives
// StartWave.
engine::Routine StageController::SpawnWaveRoutine(SpawnRoll roll) {
    const int settings = static_cast<int>(_spawnSettings.size());
    int spawnIndex = 0;
    float timer = 0;
    if (_spawnRandomStartPoint && settings >= 2)
        spawnIndex = engine::Random::Range(0, settings - 1);
    for (const auto& [enemy, count] : roll) {
        if (!enemy) continue;
        for (int i = 0; i < count; ++i) {
            if (settings > 0)
                StartRoutine(SpawnEnemyRoutine(enemy, _spawnSettings[size_t(spawnIndex)], timer));
            else
                --_pendingSpawns;
            if (++spawnIndex >= settings) spawnIndex = 0;
            co_await engine::WaitFixedSeconds{DELAY_BETWEEN_SPAWNS};
            timer += DELAY_BETWEEN_SPAWNS;
        }
    }
}

engine::Routine StageController::SpawnEnemyRoutine(engine::Ref<Character> enemy,
                                                   EnemySpawnSettings settings, float timer) {
    const SpawnPoint* point = settings.SpawnPoint.Get();
    engine::Vec3 position = point ? point->Position() : Owner().Position();
    const engine::Quat rotation = point ? point->Rotation() : engine::Quat(1, 0, 0, 0);
    const engine::Vec2 scatter = engine::Random::InsideUnitCircle() * kSpawnScatter;
    position += engine::Vec3(scatter.x, 0, scatter.y);
    engine::NavHit hit;
    // If no navigable spot lies within reach, the scattered position is used as it is.
    if (engine::Navigation::SamplePosition(position, kNavSnapDistance, hit))
        position = hit.position;

    if (VFXManager* vfx = Game::VFX(); vfx && !_spawnVFX.empty())
        vfx->Play(_spawnVFX, position, kSpawnEffectValue);
    // The place is already fixed and the effect already playing, so the enemy appears where the
    // effect announced it.
    co_await engine::WaitFixedSeconds{_spawnTime};

    // No wait separates this from the addition to _aliveEnemies, so the enemy passes from pending
    // to alive in one go. A wait in between would let another death end the wave without it.
    --_pendingSpawns;
    const Character* original = enemy.Get();
    engine::SceneObject* object =
        original ? engine::Instantiate(original->Owner(), position, rotation) : nullptr;
    Character* spawned = object ? object->GetComponent<Character>() : nullptr;
    if (!spawned) {
        engine::LogError("[StageController] A wave's enemy template makes no character");
        // An instance without a Character could never be counted or killed, so it is removed from
        // the world.
        if (object) engine::World::Current().Destroy(object);
        co_return;
    }
    _aliveEnemies.emplace_back(spawned);
    if (!settings.Chase) co_return;

    engine::Ref<Character> chaser = spawned;
    // Subtracting the offset evens out the stagger. With a ChaseDelay of 2, the first enemy waits
    // 2.25 seconds and the third, spawned 1.0 later, waits 1.25, so both set off together. An
    // offset beyond the delay leaves just the grace.
    co_await engine::WaitFixedSeconds{std::max(settings.ChaseDelay - timer, 0.0f) + kChaseGrace};
    // The enemy may have died or been destroyed during the wait, so it is looked up again. An AI
    // that already has an Enemy() is left alone.
    Character* now = chaser.Get();
    AI* ai = now && !now->Dead() ? now->GetComponent<AI>() : nullptr;
    if (ai && !ai->Enemy()) ai->TryChase(CHASE_RANGE);
}

void StageController::StartBossEncounter() {
    Character* boss = _boss.Get();
    if (!boss) return;
    // Listing the boss here lets its death run through the same handler as a wave's.
    _aliveEnemies.emplace_back(boss);
    if (ObjectiveManager* objectives = Game::Objective())
        objectives->Track(std::make_unique<KillBossObjective>(boss));
}

// Hears every character's death, not just this stage's enemies, and also drops references that
// have gone empty. With three waves the index goes 1, 2, 3 as each is beaten, and 3 clears the
// stage.
void StageController::OnCharacterDied(const CharacterDiedEvent& e) {
    std::erase_if(_aliveEnemies,
                  [&e](const engine::Ref<Character>& c) { return !c || c.Get() == e.Character; });
    if (!_begun || _cleared || !_aliveEnemies.empty() || _pendingSpawns > 0) return;
    switch (Type) {
        case StageType::Boss:
            StageCleared();
            break;
        case StageType::Waves:
            if (++_waveIndex < static_cast<int>(_spawns.size()))
                StartWave();
            else
                StageCleared();
            break;
        case StageType::Passage:
            break;
    }
}

void StageController::StageCleared() {
    // Set first, so that a later death cannot open a second exit.
    _cleared = true;
    NotifyPassageOpen();
    OpenRandomExit();
}

void StageController::NotifyPassageOpen() {
    Notify("@OBJ_PASSAGEOPEN", NotificationType::Success);
}

void StageController::NextStage() {
    if (StageManager* stage = Game::Stage()) stage->LoadNext();
}

}  // namespace game
