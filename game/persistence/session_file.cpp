/*
 * Binds the generic save record reader and writer to PlayerSession, so callers get the
 * checkpoint's text format without including the JSON templates.
 */
#include "game/persistence/session_file.h"

#include "game/persistence/save_file.h"

namespace game {

std::string SessionFile::Write(const PlayerSession& session) {
    return WriteSaveRecord(session);
}

SessionFile::Reading SessionFile::Read(std::string_view text, std::string_view fileName) {
    SaveReading<PlayerSession> read =
        ReadSaveRecord<PlayerSession>(text, fileName, "PlayerSession");
    return {std::move(read.Record), std::move(read.Failure), std::move(read.Errors)};
}

}  // namespace game
