#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_settling.h"

namespace engine {

// A save a recording started from, carried whole.
struct ReplaySave {
    std::string name;
    std::string text;
    bool operator==(const ReplaySave&) const = default;
};

// What a run was started with.
struct ReplayHeader {
    std::string gameVersion;
    uint64_t contentHash = 0;
    uint64_t seed = 0;
    // The command-line flags that shape the simulation, as they were given.
    std::vector<std::string> arguments;
    std::vector<ReplaySave> saves;
    int frameRate = 0;  // of a headless recording; 0 for a window's clock
    bool operator==(const ReplayHeader&) const = default;
};

// One piece of the input, in order: a settling, or a run of fixed steps on which nothing arrived
// (the fingers held where they were).
struct ReplayEntry {
    uint64_t idleSteps = 0;  // above 0: that many quiet fixed steps; the settling is unused
    InputSettling settling;
    bool operator==(const ReplayEntry&) const = default;
};

// The state hash after a fixed step, once a game second.
struct ReplayCheck {
    uint64_t step = 0;
    uint64_t hash = 0;
    bool operator==(const ReplayCheck&) const = default;
};

// A whole recorded run.
struct Replay {
    ReplayHeader header;
    std::vector<ReplayEntry> entries;
    std::vector<ReplayCheck> checks;
    uint64_t steps = 0;      // fixed steps the run ran
    uint64_t finalHash = 0;  // the state hash where it ended
    // The recording stopped at its size limit: it ends right after step `steps`, not with the run.
    bool cut = false;
};

// The file: a magic and a format version, then one zlib stream of records. Quiet fixed steps are
// counted, not written, and a settling is written as what changed since the one before (fingers
// that only held still, positions that did not move), so a minute of play takes a few kilobytes.
class ReplayWriter {
public:
    static constexpr char kMagic[8] = {'V', 'G', 'R', 'E', 'P', 'L', 'A', 'Y'};
    static constexpr uint32_t kFormat = 1;

    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // Creates the file and writes the header; false, with the reason, when it cannot.
    bool Open(const std::filesystem::path& path, const ReplayHeader& header, std::string& error);
    // The same into memory (Bytes()).
    void OpenInMemory(const ReplayHeader& header);
    const std::string& Bytes() const { return _memory; }
    void Add(const InputSettling& settling);
    // That many fixed steps on which nothing arrived.
    void AddQuiet(uint64_t steps);
    void Check(uint64_t step, uint64_t hash);
    // The closing record; the file is complete after it.
    bool Close(uint64_t steps, uint64_t finalHash, bool cut);
    bool IsOpen() const { return _stream != nullptr; }
    // Bytes in the file so far.
    uint64_t Size() const { return _written; }
    const std::string& Error() const { return _error; }

private:
    void Start(const ReplayHeader& header);
    void PutRecord(const std::string& record);
    void FlushQuiet();
    bool Deflate(int mode);
    void Fail(const std::string& why);
    void End();

    std::FILE* _file = nullptr;
    bool _inMemory = false;
    std::string _memory;
    void* _stream = nullptr;  // z_stream
    std::string _pending;     // records not yet compressed
    InputSettling _last;
    uint64_t _quiet = 0;
    uint64_t _written = 0;
    std::string _error;
};

// Reads a replay file from its bytes: damaged, truncated, foreign or newer files are refused with
// the reason, whatever the bytes (sizes, counts and the unpacked length are bounded).
struct ReplayReading {
    std::optional<Replay> replay;
    std::string error;
};
ReplayReading ReadReplay(std::string_view bytes);
ReplayReading ReadReplayFile(const std::filesystem::path& path);

// Bytes of a whole replay, as ReplayWriter writes them (for tests and tools).
std::string WriteReplay(const Replay& replay);

// The lists of the next settling when nothing arrived: the fingers still down, held still.
InputSettling QuietAfter(const InputSettling& last);

}  // namespace engine
