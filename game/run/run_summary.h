#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/event_subscriptions.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

struct CharacterDamagedEvent;
struct CharacterDiedEvent;
struct LastStageCompletedEvent;
struct PlayerDefeatedEvent;
struct StageLoadedEvent;

// What --summary writes when the program ends: one JSON object a tool can read without parsing
// logs. It follows the run through events only, and takes the state hash at the very end, so
// that it equals what --state-hash prints. A run stopped before its end says "stopped"; a crash
// writes nothing, which is how a reader tells it apart.
class RunSummary final : public engine::Component {
public:
    // On an object of its own kept across every scene, writing to path at the end.
    static RunSummary& AttachTo(engine::World& world, std::string path);

    struct StageRecord {
        int index = 0;
        std::string scene;
        double startTime = 0;
        double seconds = 0;
        double damageTaken = 0;
    };

    void Awake() override;
    void OnApplicationQuit() override;

    const std::vector<StageRecord>& Stages() const { return _stages; }
    // The summary as written (result: "victory", "defeat" or "stopped").
    std::string ToJson() const;

private:
    void OnStageLoaded(const StageLoadedEvent& e);
    void OnDamaged(const CharacterDamagedEvent& e);
    void OnDied(const CharacterDiedEvent& e);
    void OnVictory(const LastStageCompletedEvent& e);
    void OnDefeat(const PlayerDefeatedEvent& e);
    void CloseStage();

    EventSubscriptions _events;
    std::string _path;
    std::vector<StageRecord> _stages;
    std::string _result = "stopped";
    std::string _difficulty;  // as the last stage was entered: a run's end may clear them
    std::string _character;
    std::string _lastHit;  // who last hurt the hero, and how
    std::string _causeOfDefeat;
    double _endTime = -1;
    int _kills = 0;
};

}  // namespace game
