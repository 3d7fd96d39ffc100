#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/routines/routine.h"
#include "game/core/game.h"
#include "game/core/loading_screen.h"
#include "game/core/manager.h"
#include "game/core/tables/difficulty.h"

namespace game {

class Character;
class StagesTable;
struct CharacterSpawnedEvent;
struct NewRunRequestedEvent;
struct Stage;

enum class TransitionDirection { In = 0, Out = 1 };

// Walks the run through the rows of the stages table: loads each stage's scene behind a faded
// loading screen while the migration objects (the player and what travels with it) move across,
// keeps the run's difficulty and stage counters, and sets up every enemy that starts with the
// difficulty's strength.
//
// From the moment Load accepts a stage until the scene load starts, further Load and LoadNext
// calls are refused, so that two exits (or one exit firing twice) cannot skip a stage. LoadScene
// itself stops a running fade and wins.
class StageManager : public Manager {
public:
    using Callback = std::function<void()>;

    void Install() override;

    void SetDifficulty(game::Difficulty* difficulty);
    // Starts a run at the stage index with the counters of a run that walked there; false (and
    // nothing changed) when the stage cannot be loaded.
    bool LoadIndex(int index, Callback onLoadingStart = {}, Callback onLoadingEnd = {});
    bool Load(int index, bool previewMode, Callback onLoadingStart = {},
              Callback onLoadingEnd = {});
    // The next stage, or past the last one the end of the run (NextStageEvent).
    void LoadNext(Callback onLoadingStart = {}, Callback onLoadingEnd = {});
    bool LoadScene(const std::string& sceneName, bool previewMode, Callback onLoadingStart = {},
                   Callback onLoadingEnd = {});
    // One fade of the loading screen, in unscaled time.
    void Transition(TransitionDirection direction, Callback onEnd = {});

    // Objects carried across stage loads (the player and what travels with it): kept across
    // scene changes while listed. Null and second additions are ignored; removing an object not
    // listed does nothing.
    void AddMigrationObject(engine::SceneObject* object);
    void RemoveMigrationObject(engine::SceneObject* object);
    bool IsMigrationObject(const engine::SceneObject* object) const;

    game::Difficulty* Difficulty() const { return _difficulty.Get(); }
    bool PreviewMode() const { return _previewMode; }
    int StagesCount() const { return _stagesCount; }
    int CurrentStage() const { return _currentStage; }
    int CompletedStages() const { return _completedStages; }
    int TotalStages() const { return _totalStages; }
    bool Loading() const { return _loading; }
    float Progress() const { return _progress; }
    // A stage was accepted and its fade-in runs.
    bool LoadPending() const { return _loadPending; }
    // The essence price of a revival on the run's difficulty; 0 without one.
    int EssenceReviveCost() const;

    const StagesTable* Stages() const;
    static constexpr const char* MIGRATION_SCENE = "MigrationObjectsBuffer";

    template <class V>
    void Visit(V& v) {
        v("_loadingScreen", _loadingScreen, engine::kNotRequired);
        v("_transitionTime", _transitionTime, engine::AtLeast(0));
        // Run-time state, so that the state hash sees it.
        v("StagesCount", _stagesCount);
        v("CurrentStage", _currentStage);
        v("CompletedStages", _completedStages);
        v("PreviewMode", _previewMode);
        v("Loading", _loading);
    }

private:
    void AdvanceStage();
    void ShowLoadingScreen(bool shown, float alpha);
    void MakeSpecialEnemy(Character& enemy);
    engine::Routine LoadSceneRoutine(std::string sceneName, Callback onLoadingStart,
                                     Callback onLoadingEnd);
    engine::Routine TransitionRoutine(TransitionDirection direction, Callback onEnd);
    void OnCharacterSpawned(const CharacterSpawnedEvent& e);
    void OnNewRunRequested(const NewRunRequestedEvent& e);

    engine::Ref<LoadingScreen> _loadingScreen;
    float _transitionTime = 0.2f;

    engine::Ref<game::Difficulty> _difficulty;
    bool _previewMode = false;
    bool _warnedNoSpecials = false;  // of a special chance with no special enemy to give
    int _stagesCount = 0;
    int _currentStage = 0;
    int _completedStages = 0;
    int _totalStages = 0;
    bool _loading = false;
    bool _loadPending = false;
    float _progress = 0;
    std::vector<engine::Ref<engine::SceneObject>> _migrationObjects;
    engine::RoutineHandle _transition;
};

inline StageManager* Game::Stage() {
    return Get<StageManager>();
}

}  // namespace game
