/*
 * Prepares the files around recording and replaying a run: it collects the saves a recording
 * starts from, renames the last run's replay, and fills a temporary directory with recorded saves
 * for a replay to play in.
 */
#include "engine/app/replay_setup.h"

#include <stdlib.h>

#include "engine/platform/storage.h"

namespace engine {

std::vector<ReplaySave> GatherSaves(const Storage& storage, const std::vector<std::string>& names) {
    std::vector<ReplaySave> saves;
    for (const std::string& name : names) {
        Storage::Reading reading = storage.ReadFile(name);
        if (reading.status == Storage::Reading::Status::Read)
            saves.push_back({name, std::move(reading.text)});
    }
    return saves;
}

std::filesystem::path RotateRunReplay(const std::filesystem::path& dataDirectory) {
    const std::filesystem::path current = dataDirectory / kRunReplayFile;
    std::filesystem::path previous = current;
    // Appends to the file name without a separator: Run.replay becomes Run.replay.1.
    previous += ".1";
    std::error_code ec;
    // A first run has nothing to move. A failed rename is not reported; the same path is returned
    // either way.
    if (std::filesystem::is_regular_file(current, ec))
        std::filesystem::rename(current, previous, ec);
    return current;
}

ReplayDataDirectory::~ReplayDataDirectory() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

bool ReplayDataDirectory::Make(const std::vector<ReplaySave>& saves, std::string& error) {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "vell-replay-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) {
        error = "no temporary directory can be made";
        return false;
    }
    // Kept before any save is written, so that a Make that fails halfway still leaves the
    // destructor a directory to remove.
    _path = pattern;
    Storage storage(_path);
    for (const ReplaySave& save : saves) {
        if (!Storage::IsValidName(save.name)) {
            error = "a recorded save has a name that is no file name: " + save.name;
            return false;
        }
        if (!storage.Write(save.name, save.text)) {
            error = "the recorded save " + save.name + " cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace engine
