/*
 * Collects a run's figures from game events and writes them as JSON when the application quits.
 * Each stage loaded during the run opens a record, and damage to the player goes to the latest
 * one. The first victory or defeat sets _endTime, which is negative until then; from there on the
 * event handlers ignore whatever comes, so a later stage load or death cannot change the result.
 * Stage times use the fixed-step clock.
 */
#include "game/run/run_summary.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/json_text.h"
#include "engine/reflect/state_hash.h"
#include "engine/time/time.h"
#include "game/combat/character.h"
#include "game/core/events/combat_events.h"
#include "game/core/events/player_events.h"
#include "game/core/events/run_events.h"
#include "game/core/game.h"
#include "game/core/tables/difficulty.h"
#include "game/core/tables/stage.h"
#include "game/player/player_manager.h"
#include "game/run/stage_manager.h"

namespace game {

RunSummary& RunSummary::AttachTo(engine::World& world, std::string path) {
    engine::SceneObject* object =
        engine::SceneObject::Create("RunSummary", world.PersistentScene());
    // It only watches the run and writes it down: no part of the simulation, so that a replay
    // hashes alike with or without one.
    object->SetPresentation(true);
    RunSummary& summary = *object->AddComponent<RunSummary>();
    summary._path = std::move(path);
    return summary;
}

void RunSummary::Awake() {
    _events.Add(this, &RunSummary::OnStageLoaded);
    _events.Add(this, &RunSummary::OnDamaged);
    _events.Add(this, &RunSummary::OnDied);
    _events.Add(this, &RunSummary::OnVictory);
    _events.Add(this, &RunSummary::OnDefeat);
}

void RunSummary::OnStageLoaded(const StageLoadedEvent& e) {
    if (_endTime >= 0) return;
    // Must come before the new record is added, since it works on the last one. Stages loaded at
    // 10 and 70 seconds give the first one 60.
    CloseStage();
    const StageManager* stages = Game::Stage();
    StageRecord stage;
    // With no stage manager the stages are numbered from 0 in the order they load.
    stage.index = stages ? stages->CurrentStage() : int(_stages.size());
    stage.scene = e.Stage ? e.Stage->SceneName : "";
    stage.startTime = engine::Time::FixedTime();
    _stages.push_back(stage);
    if (const Difficulty* difficulty = stages ? stages->Difficulty() : nullptr)
        _difficulty = static_cast<const engine::Object&>(*difficulty).Name();
    const PlayerManager* player = Game::Player();
    if (const Character* hero = player ? player->Character() : nullptr) _character = hero->Name;
}

void RunSummary::CloseStage() {
    // Until this has run for a stage, its time reads 0.
    if (!_stages.empty())
        _stages.back().seconds = engine::Time::FixedTime() - _stages.back().startTime;
}

void RunSummary::OnDamaged(const CharacterDamagedEvent& e) {
    const PlayerManager* player = Game::Player();
    if (_endTime >= 0 || !player || !player->IsPlayerCharacter(e.Target)) return;
    if (!_stages.empty()) _stages.back().damageTaken += e.Amount;
    // Each hit overwrites the one before, so on defeat this holds the latest; a hit with no source
    // is put down to the stage.
    _lastHit = fmt::format("{} ({})", e.Source ? e.Source->Name : std::string("the stage"),
                           engine::EnumNameOf(e.DamageType));
}

void RunSummary::OnDied(const CharacterDiedEvent& e) {
    if (_endTime < 0 && e.Character && e.Character->CharacterOwner == CharacterOwner::Enemy)
        ++_kills;
}

void RunSummary::OnVictory(const LastStageCompletedEvent&) {
    if (_endTime >= 0) return;
    _result = "victory";
    _endTime = engine::Time::FixedTime();
    CloseStage();
}

void RunSummary::OnDefeat(const PlayerDefeatedEvent&) {
    if (_endTime >= 0) return;
    _result = "defeat";
    // Relies on the fatal hit's damage event arriving before the defeat event.
    _causeOfDefeat = _lastHit.empty() ? "unknown" : _lastHit;
    _endTime = engine::Time::FixedTime();
    CloseStage();
}

std::string RunSummary::ToJson() const {
    const StageManager* stages = Game::Stage();
    const PlayerManager* player = Game::Player();
    // An explicit array, so that a run with no stages writes [] and not null.
    engine::Json stageList = engine::Json::array();
    for (const StageRecord& stage : _stages)
        stageList.push_back({{"index", stage.index},
                             {"scene", stage.scene},
                             {"time", stage.seconds},
                             {"damage_taken", stage.damageTaken}});
    // Before an end is reached, the time is the current fixed time, and stage_reached is -1 if no
    // stage was loaded. The hash is padded to 16 hex digits: 255 becomes 00000000000000ff.
    engine::Json json = {
        {"result", _result},
        {"seed", engine::Random::CurrentSeed()},
        {"difficulty", _difficulty},
        {"character", _character},
        {"stage_reached", _stages.empty() ? -1 : _stages.back().index},
        {"stage_scene", _stages.empty() ? "" : _stages.back().scene},
        {"stages_completed", stages ? stages->CompletedStages() : 0},
        {"time", _endTime >= 0 ? _endTime : engine::Time::FixedTime()},
        {"stages", stageList},
        {"kills", _kills},
        {"gold", player ? player->SessionGold() : 0},
        {"cause_of_defeat", _causeOfDefeat},
        {"state_hash", fmt::format("{:016x}", engine::StateHash(engine::World::Current()))}};
    return json.dump(2) + "\n";
}

void RunSummary::OnApplicationQuit() {
    if (_path.empty()) return;
    CloseStage();
    // Whole or not at all: a reader never sees half a summary.
    const std::filesystem::path path(_path);
    std::filesystem::path partial = path;
    // Appended to the whole name, as in 'run.json.partial', so both files share a directory for
    // the rename.
    partial += ".partial";
    {
        // The block closes the file before the rename, which Windows may refuse for an open file.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << ToJson();
        // Also catches a file that did not open, as the stream then stays failed.
        if (!out.flush()) {
            engine::LogError("[RunSummary] The summary cannot be written to {}", _path);
            return;
        }
    }
    std::error_code error;
    // Replaces an earlier summary at that path; with an error code it reports failure instead of
    // throwing.
    std::filesystem::rename(partial, path, error);
    if (error)
        engine::LogError("[RunSummary] The summary cannot be written to {}: {}", _path,
                         error.message());
}

}  // namespace game
