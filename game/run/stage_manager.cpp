/*
 * Moves the run from stage to stage and keeps its counters and difficulty. Load checks a request,
 * marks it pending and fades the screen in; the end of that fade calls LoadScene, whose routine
 * swaps the scenes over several fixed steps and fades out again. LoadIndex and LoadNext wrap Load
 * and change the counters only after it accepts. Apart from loading, the spawn event brings each
 * new enemy here to be strengthened and perhaps given a glyph.
 */
#include "game/run/stage_manager.h"

#include <algorithm>
#include <optional>

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/combat/statuses.h"
#include "game/core/core_manager.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/presentation_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game_events.h"
#include "game/core/launch_options.h"
#include "game/core/loading_screen.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/special_enemy_table.h"
#include "game/core/tables/stages_table.h"
#include "game/loot/loot_manager.h"
#include "game/persistence/session_manager.h"
#include "game/presentation/ui_manager.h"
#include "game/progression/glyph.h"

namespace game {

namespace {

// Checked before anything is unloaded: a scene that is not in the content must not cost the
// player the one they are in.
bool SceneExists(const std::string& sceneName) {
    // An empty path is how a missing scene shows. Load asks before it fades, and LoadScene asks
    // again because it can be called directly.
    if (!engine::Content::Current().ScenePath(sceneName).empty()) return true;
    engine::LogError("[StageManager] There is no scene {}", sceneName);
    return false;
}

}  // namespace

const StagesTable* StageManager::Stages() const {
    const CoreManager* core = Game::Core();
    return core ? core->Get<StagesTable>() : nullptr;
}

void StageManager::Install() {
    ShowLoadingScreen(false, 0);
    const StagesTable* table = Stages();
    // Counts the rows with a positive DisplayIndex, the same ones AdvanceStage counts as
    // completed, so the two totals can be compared.
    _totalStages =
        table ? static_cast<int>(std::count_if(table->Stages.begin(), table->Stages.end(),
                                               [](const Stage& s) { return s.DisplayIndex > 0; }))
              : 0;
    GameEvents::Subscribe<CharacterSpawnedEvent>(this, &StageManager::OnCharacterSpawned);
    // The main menu's play button.
    GameEvents::Subscribe<NewRunRequestedEvent>(this, &StageManager::OnNewRunRequested);
}

// Stored before the event goes out, so handlers that read Difficulty() get the new one. Null
// leaves the run without a difficulty: no enemy buffs and a revive cost of 0.
void StageManager::SetDifficulty(game::Difficulty* difficulty) {
    _difficulty = difficulty;
    GameEvents::Raise(DifficultyChangedEvent(difficulty));
}

void StageManager::OnNewRunRequested(const NewRunRequestedEvent&) {
    if (SessionManager* session = Game::Session())
        session->New();
    else
        engine::LogError("[StageManager] No SessionManager: no run starts");
}

// --- Loading.

bool StageManager::LoadIndex(int index, Callback onLoadingStart, Callback onLoadingEnd) {
    if (!Load(index, false, std::move(onLoadingStart), std::move(onLoadingEnd))) return false;
    _currentStage = 0;
    _completedStages = 0;
    _stagesCount = 0;
    // Replays the walk to the index instead of setting it. For index 3 the current stage and stage
    // count both become 3, while completed stages counts only the numbered rows among the first
    // three. The fade waits at least a frame before its callback, so the counters are right before
    // loading starts.
    for (int i = 0; i < index; ++i) AdvanceStage();
    return true;
}

// Leaves the stage counters alone; they belong to the callers. Every refusal comes before the
// first change of state, so false means nothing happened.
bool StageManager::Load(int index, bool previewMode, Callback onLoadingStart,
                        Callback onLoadingEnd) {
    if (_loading || _loadPending) return false;
    const StagesTable* table = Stages();
    // A stage index read back from a file may be anything.
    if (!table || index < 0 || index >= static_cast<int>(table->Stages.size())) return false;
    const Stage* stage = &table->Stages[static_cast<size_t>(index)];
    if (!SceneExists(stage->SceneName)) return false;
    _previewMode = previewMode;
    _loadPending = true;
    std::string sceneName = stage->SceneName;
    Transition(TransitionDirection::In,
               [this, stage, sceneName, previewMode, start = std::move(onLoadingStart),
                end = std::move(onLoadingEnd)] {
                   // A pausing window would hold the load's fixed steps: it goes first.
                   if (UIManager* ui = Game::UI(); ui && ui->PauseCount() > 0) ui->CloseAll();
                   // Wraps the caller's callbacks so that each runs just before its stage event.
                   // Listeners get StageLoadingEvent, SceneLoadingEvent, SceneLoadedEvent and
                   // StageLoadedEvent, in that order.
                   LoadScene(
                       sceneName, previewMode,
                       [start, stage] {
                           if (start) start();
                           GameEvents::Raise(StageLoadingEvent(const_cast<Stage*>(stage)));
                       },
                       [end, stage] {
                           if (end) end();
                           GameEvents::Raise(StageLoadedEvent(const_cast<Stage*>(stage)));
                       });
               });
    return true;
}

void StageManager::LoadNext(Callback onLoadingStart, Callback onLoadingEnd) {
    if (_loadPending) return;
    const StagesTable* table = Stages();
    if (!table) return;
    const int count = static_cast<int>(table->Stages.size());
    const int next = _currentStage + 1;
    // Leaving the last row loads nothing and calls neither callback; the event carries the row
    // just finished. With five rows this happens at current stage 4, which becomes 5. Another call
    // then asks for 6, which Load refuses, so the event is not raised twice.
    if (next == count) {
        const int old = _currentStage;
        AdvanceStage();
        GameEvents::Raise(NextStageEvent(const_cast<Stage*>(&table->Stages[size_t(old)])));
        return;
    }
    if (Load(next, false, std::move(onLoadingStart), std::move(onLoadingEnd))) AdvanceStage();
}

bool StageManager::LoadScene(const std::string& sceneName, bool previewMode,
                             Callback onLoadingStart, Callback onLoadingEnd) {
    // Cleared before the checks, so that a refusal here does not leave Load and LoadNext blocked
    // for good.
    _loadPending = false;
    if (_loading) return false;
    if (!SceneExists(sceneName)) return false;
    _previewMode = previewMode;
    ShowLoadingScreen(true, 1);
    // A fade cut off here never reaches its onEnd. The handle is dropped with it, so the next
    // Transition does not try to stop a routine that is gone.
    StopAllRoutines();
    _transition.Reset();
    StartRoutine(LoadSceneRoutine(sceneName, std::move(onLoadingStart), std::move(onLoadingEnd)));
    return true;
}

// Parks the migration objects in a buffer scene, unloads the old scene, loads the new one and
// moves the objects in. Strings and callbacks are taken by value because the routine outlives its
// caller.
engine::Routine StageManager::LoadSceneRoutine(std::string sceneName, Callback onLoadingStart,
                                               Callback onLoadingEnd) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    engine::World& world = engine::World::Current();
    _loading = true;
    _progress = 0;
    // The scene is built on fixed steps, the first of them after whatever pause asked for it, so
    // that the stage arrives on the same step at any frame rate.
    co_await engine::NextFixedStep{};
    engine::Scene* previous = scenes.ActiveScene();
    // Scenes are remembered by handle and looked up again before unloading, since the callbacks,
    // events and waits in between may already have removed them.
    const int previousHandle = previous ? previous->Handle() : 0;
    if (onLoadingStart) onLoadingStart();
    GameEvents::Raise(SceneLoadingEvent(sceneName));

    engine::Scene* buffer = scenes.CreateScene(MIGRATION_SCENE);
    const int bufferHandle = buffer->Handle();
    // Dead references go first because the next loop uses each without a check. The objects must
    // be in the buffer before the old scene is unloaded, or they would go with it.
    std::erase_if(_migrationObjects, [](const auto& ref) { return !ref; });
    for (const auto& ref : _migrationObjects) scenes.MoveObjectToScene(ref->Root(), buffer);

    // The kept objects' scene is never the one to unload.
    // Each part of the load takes one fixed step, whatever the frame rate: the run that follows
    // starts on the same step at 30 frames a second as at 144.
    if (previous && previous != world.KeptScene())
        if (engine::Scene* scene = world.SceneByHandle(previousHandle)) world.UnloadScene(scene);
    co_await engine::NextFixedStep{};

    engine::Scene* loaded = scenes.LoadScene(sceneName, engine::LoadMode::Additive);
    _progress = 1;
    if (!loaded) {
        engine::LogError("[StageManager] The scene {} cannot be loaded", sceneName);
        // What travels must survive the failure too.
        for (const auto& ref : _migrationObjects)
            if (ref) world.KeepAcrossScenes(ref->Root());
    } else {
        scenes.SetActiveScene(loaded);
        for (const auto& ref : _migrationObjects)
            if (ref) scenes.MoveObjectToScene(ref->Root(), loaded);
    }
    // Only now is the buffer free to go: in both branches the surviving objects have been moved
    // out of it.
    if (engine::Scene* scene = world.SceneByHandle(bufferHandle)) world.UnloadScene(scene);
    co_await engine::NextFixedStep{};

    // On failure the screen is hidden at once, without a fade, and neither SceneLoadedEvent nor
    // onLoadingEnd follows.
    if (!loaded) {
        _loading = false;
        ShowLoadingScreen(false, 0);
        co_return;
    }
    GameEvents::Raise(SceneLoadedEvent(sceneName));
    // Handlers of SceneLoadedEvent still find Loading() true, while onLoadingEnd finds it false.
    _loading = false;
    if (onLoadingEnd) onLoadingEnd();
    Transition(TransitionDirection::Out);
}

// Only one fade runs at a time: a new one replaces the old, whose onEnd is then not called.
void StageManager::Transition(TransitionDirection direction, Callback onEnd) {
    if (_transition) StopRoutine(_transition);
    _transition = StartRoutine(TransitionRoutine(direction, std::move(onEnd)));
}

engine::Routine StageManager::TransitionRoutine(TransitionDirection direction, Callback onEnd) {
    const bool in = direction == TransitionDirection::In;
    const float start = in ? 0.0f : 1.0f;
    const float end = in ? 1.0f : 0.0f;
    // The fade runs on real time, through a pause, and the simulation stands still under it: how
    // many frames it takes changes nothing the fixed steps see.
    struct Hold {
        Hold() { Game::HoldSimulation(true); }
        ~Hold() { Game::HoldSimulation(false); }
    };
    // Held through an object, so the simulation is also released if the routine is destroyed in
    // the middle of a fade.
    std::optional<Hold> hold(std::in_place);
    ShowLoadingScreen(true, start);
    float t = 0;
    co_await engine::NextFrame{};
    while (true) {
        // With 0.2 seconds and frames of 0.05, t grows by a quarter per frame, so a fade in shows
        // about 0.25, 0.5 and 0.75 before the final 1. A transition time of 0 finishes on the
        // first frame instead of dividing by zero.
        t += _transitionTime > 0 ? engine::Time::UnscaledDeltaTime() / _transitionTime : 1.0f;
        if (t >= 1) break;
        ShowLoadingScreen(true, start + std::clamp(t, 0.0f, 1.0f) * (end - start));
        co_await engine::NextFrame{};
    }
    ShowLoadingScreen(true, end);
    // Released before onEnd, because the load it may start waits for fixed steps.
    hold.reset();
    if (onEnd) onEnd();
    // After a fade in the screen stays up to cover the load; a fade out has nothing left to show
    // and deactivates it.
    if (!in) ShowLoadingScreen(false, end);
}

void StageManager::ShowLoadingScreen(bool shown, float alpha) {
    LoadingScreen* screen = _loadingScreen.Get();
    if (!screen) return;
    screen->SetAlpha(alpha);
    screen->Owner().SetActive(shown);
}

// Judges the row being left, so it must read the table before the index moves. Leaving rows with
// DisplayIndex 0, 1 and 2 gives a stage count of 3 but 2 completed stages. The bounds check covers
// an index already past the last row.
void StageManager::AdvanceStage() {
    const StagesTable* table = Stages();
    if (table && _currentStage >= 0 && _currentStage < static_cast<int>(table->Stages.size()) &&
        table->Stages[size_t(_currentStage)].DisplayIndex >= 1)
        ++_completedStages;
    ++_stagesCount;
    ++_currentStage;
}

// --- Migration objects.

void StageManager::AddMigrationObject(engine::SceneObject* object) {
    if (!object || IsMigrationObject(object)) return;
    std::erase_if(_migrationObjects, [](const auto& ref) { return !ref; });
    _migrationObjects.emplace_back(object);
    // Applied to the root, so listing a child carries its whole hierarchy along.
    engine::World::Current().KeepAcrossScenes(object->Root());
}

void StageManager::RemoveMigrationObject(engine::SceneObject* object) {
    if (!object || !IsMigrationObject(object)) return;
    std::erase_if(_migrationObjects,
                  [object](const auto& ref) { return !ref || ref.Get() == object; });
    engine::World& world = engine::World::Current();
    // Just a root object is handed back to the active scene; a child stays with its parent.
    if (engine::Scene* active = world.ActiveScene(); active && object == object->Root())
        world.MoveToScene(object, active);
}

bool StageManager::IsMigrationObject(const engine::SceneObject* object) const {
    return object && std::any_of(_migrationObjects.begin(), _migrationObjects.end(),
                                 [object](const auto& ref) { return ref.Get() == object; });
}

int StageManager::EssenceReviveCost() const {
    const game::Difficulty* difficulty = _difficulty.Get();
    if (!difficulty) return 0;
    // Grows with each stage left behind: a base of 10 and a scale of 5 cost 25 after three stages.
    return difficulty->EssenceReviveBaseCost + _stagesCount * difficulty->EssenceReviveScale;
}

// --- Enemies.

void StageManager::OnCharacterSpawned(const CharacterSpawnedEvent& e) {
    Character* enemy = e.Character;
    if (!enemy || enemy->CharacterOwner != CharacterOwner::Enemy) return;
    // A menu background has no run, and so no difficulty to read.
    const game::Difficulty* difficulty = _difficulty.Get();
    if (_previewMode || !difficulty) return;
    DifficultyBuff::Create(*enemy, *difficulty, _stagesCount);
    // Drawn for unique enemies too, before their type is checked, so each buffed enemy uses one
    // random number here. A chance of 0 never passes, as the roll cannot be below it.
    const float r = engine::Random::ValueInclusive();
    if (r < difficulty->SpecialChance && enemy->Type != CharacterType::Unique)
        MakeSpecialEnemy(*enemy);
}

// Equips the enemy with its own copy of a random glyph from the table, leaving the table's glyph
// untouched. The warning is given once, not for every enemy that would have been special.
void StageManager::MakeSpecialEnemy(Character& enemy) {
    const CoreManager* core = Game::Core();
    const SpecialEnemyTable* table = core ? core->Get<SpecialEnemyTable>() : nullptr;
    if (!table || table->Glyphs.empty()) {
        if (!_warnedNoSpecials)
            engine::LogWarning(
                "[StageManager] The difficulty makes special enemies, but the special enemy "
                "table has none: no enemy is made special");
        _warnedNoSpecials = true;
        return;
    }
    const int i = engine::Random::Range(0, static_cast<int>(table->Glyphs.size()));
    const Glyph* glyph = table->Glyphs[size_t(i)].Get();
    if (!glyph) return;
    LootManager* loot = Game::Loot();
    Glyph* copy = loot ? loot->CreateGlyph(*glyph) : nullptr;
    // A copy the enemy does not take has no owner, so it is destroyed instead of being left in the
    // world.
    if (!copy || enemy.Equip(copy)) return;
    engine::World::Current().Destroy(&copy->Owner());
}

}  // namespace game
