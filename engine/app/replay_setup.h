#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/replay_file.h"

namespace engine {

class Storage;

// Where every run's replay goes, in the data directory; the run before keeps its as ".1".
inline constexpr const char* kRunReplayFile = "Run.replay";
// A replay past this size stops recording (about ten hours of play).
inline constexpr uint64_t kMaxReplayBytes = 32u << 20;

// The saves a recording starts from: those of the names that are there, as they are.
std::vector<ReplaySave> GatherSaves(const Storage& storage, const std::vector<std::string>& names);

// Moves the last run's replay aside (over the one before it) and returns where this run's goes.
std::filesystem::path RotateRunReplay(const std::filesystem::path& dataDirectory);

// The data directory a replay plays in: a new one in the temporary folder holding the recorded
// saves, never the player's; removed, with everything in it, when this goes.
class ReplayDataDirectory {
public:
    ReplayDataDirectory() = default;
    ~ReplayDataDirectory();
    ReplayDataDirectory(const ReplayDataDirectory&) = delete;
    ReplayDataDirectory& operator=(const ReplayDataDirectory&) = delete;

    // False, with the reason, when it cannot be made or filled.
    bool Make(const std::vector<ReplaySave>& saves, std::string& error);
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace engine
