/*
 * Collects a run's lines in memory and turns them into comma-separated text when saved. Enabled is
 * tested only in Write(), so Save() with no entries still writes a file holding just the header.
 */
#include "game/progression/log_manager.h"

#include "engine/core/float_text.h"
#include "engine/core/log.h"
#include "game/persistence/profile_manager.h"
#include "game/persistence/save_storage.h"
#include "game/player/player_manager.h"
#include "game/progression/quest_enums.h"

namespace game {
namespace {

// A comma would split the field and a line break the line.
std::string Field(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        // Each character is replaced by one other, so "a,b" becomes "a`b" and the length stays the
        // same.
        if (c == ',') c = '`';
        if (c == '\n' || c == '\r') c = ' ';
    }
    return out;
}

}  // namespace

void LogManager::Write(std::string text, SessionLogKind kind) {
    if (!Enabled) return;
    const PlayerManager* player = Game::Player();
    // Without a player manager the line is kept with time 0.
    _entries.push_back({player ? player->SessionTime() : 0.0f, std::move(text), kind});
}

std::string LogManager::FileName(int session) {
    return "Session" + std::to_string(session) + "." + std::string(LOG_FORMAT);
}

std::string LogManager::Text() const {
    std::string text;
    for (size_t i = 0; i < LOG_SCHEME.size(); ++i) {
        if (i) text += ',';
        text += LOG_SCHEME[i];
    }
    text += '\n';
    for (const Entry& entry : _entries) {
        // The order of the fields must follow LOG_SCHEME: time, text, kind.
        text += Field(engine::FloatText(entry.Time));
        text += ',';
        text += Field(entry.Text);
        text += ',';
        text += Field(EnumName(entry.Kind));
        text += '\n';
    }
    return text;
}

bool LogManager::Save() {
    const ProfileManager* profile = Game::Profile();
    // Without a profile the name is "Session0.log".
    const std::string name = FileName(profile ? profile->TotalSessions() : 0);
    bool written = false;
    if (!SaveStorage::IsSet())
        engine::LogError("[LogManager] {} is not written: there is no data directory", name);
    else if (!(written = SaveStorage::Get().Write(name, Text())))
        engine::LogError("[LogManager] {} could not be written; its {} lines are dropped", name,
                         _entries.size());
    // Emptied on success and failure alike, so one run's lines cannot end up in the next run's
    // file.
    _entries.clear();
    return written;
}

}  // namespace game
