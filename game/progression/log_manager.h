#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/core/manager.h"
#include "game/progression/session_log_kind.h"

namespace game {

// The log of one played run: lines kept while it lasts and written, when the player is unloaded,
// as comma-separated text to "Session<n>.log" beside the profile (n = the profile's session
// count).
class LogManager : public Manager {
public:
    static constexpr std::array<std::string_view, 3> LOG_SCHEME = {"TIME", "DATA", "KEY"};
    static constexpr std::string_view LOG_FORMAT = "log";

    struct Entry {
        float Time = 0;
        std::string Text;
        SessionLogKind Kind = SessionLogKind::NON;
    };

    void Install() override { Enabled = _enabled; }
    // Appends a line at the run's time, when enabled.
    void Write(std::string text, SessionLogKind kind);
    // Writes every line and empties the list; a file that cannot be written is reported and its
    // lines dropped. False then.
    bool Save();
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }
    // The file's text: the header and one line of three fields per entry.
    std::string Text() const;
    // "Session<n>.log".
    static std::string FileName(int session);

    bool Enabled = false;

    template <class V>
    void Visit(V& v) {
        v("_enabled", _enabled);
    }

private:
    bool _enabled = false;
    std::vector<Entry> _entries;
};

inline LogManager* Game::Log() {
    return Get<LogManager>();
}

}  // namespace game
