/*
 * Turns a profile into save text and back through the save-record templates.
 */
#include "game/persistence/profile_file.h"

#include "game/persistence/save_file.h"

namespace game {

std::string ProfileFile::Write(const Profile& profile) {
    return WriteSaveRecord(profile);
}

ProfileFile::Reading ProfileFile::Read(std::string_view text, std::string_view fileName) {
    SaveReading<game::Profile> read = ReadSaveRecord<game::Profile>(text, fileName, "Profile");
    // Filled by position, so the order must match the fields of Reading.
    return {std::move(read.Record), std::move(read.Failure), std::move(read.Errors)};
}

}  // namespace game
