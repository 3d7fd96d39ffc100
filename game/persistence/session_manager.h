#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/persistence/player_session.h"

namespace game {

class Character;
struct LastStageCompletedEvent;
struct PlayerDefeatedEvent;
struct StageLoadedEvent;

// Owns the checkpoint of the run in progress: writes "Session.save" whenever the player arrives in
// a new stage, deletes it when the run ends, and finds it again at the next start of the program,
// so that a run cut short by the application being killed goes on from the start of the stage it
// had reached. The game root offers that to the player.
class SessionManager : public Manager {
public:
    static constexpr std::string_view SESSION_SAVE_FILE = "Session.save";
    // A file that holds no checkpoint is kept as "Session.save.corrupt.<n>"; the newest few are
    // kept.
    static constexpr std::string_view SESSION_CORRUPT_SUFFIX = ".corrupt";
    static constexpr int KEPT_CORRUPT_SESSIONS = 3;
    // From this many starts that found the same checkpoint on, it is dropped, not offered.
    static constexpr int DROPPED_AFTER_RESTORES = 2;

    void Install() override;
    // Reads the file. A checkpoint found counts this start (Restored) and is saved at once, so
    // that the count is on disk before the player decides. A file that holds none is kept aside
    // and counts as no run.
    void Load();
    // False, with the reason logged, when the file could not be written; the old one stays.
    bool Save();
    // The in-memory record and InterruptedSession stay as they are.
    void Delete();
    // Starts a new run on the first stage with the profile's character and the new run's
    // difficulty. The file is left alone: the first checkpoint overwrites it. False, with the
    // reason logged, when no run starts.
    bool New();
    // Goes on with the loaded checkpoint. One that cannot be played (a stage or a character that
    // is not in the content) is logged and deleted, and the game goes back to the main menu.
    void Restore();

    // A checkpoint was found in the file at this start.
    bool InterruptedSession() const { return _interruptedSession; }
    int Restored() const { return _session ? _session->Restored : 0; }
    // The record in memory: the run in progress, or the one found at the start.
    const std::optional<PlayerSession>& Session() const { return _session; }
    // Why no run can be offered at this start (none found, one dropped, an unreadable file);
    // empty when one can.
    std::string NoRunReason() const;

    // No designer fields.
    template <class V>
    void Visit(V&) {}

private:
    void OnStageLoaded(const StageLoadedEvent& e);
    void OnLastStageCompleted(const LastStageCompletedEvent& e);
    void OnPlayerDefeated(const PlayerDefeatedEvent& e);
    // The loading end of a restored stage: the player as New() loads it, then the record over it.
    void LoadRestoredPlayer();
    void Apply(Character& character);
    // The checkpoint cannot be played: said, forgotten, and back to the menu.
    void Abandon(std::string_view why);
    engine::Routine RestartNextFrame();

    std::optional<PlayerSession> _session;
    bool _interruptedSession = false;
    // Why the file found at this start is no checkpoint, or empty.
    std::string _unreadable;
};

inline SessionManager* Game::Session() {
    return Get<SessionManager>();
}

}  // namespace game
