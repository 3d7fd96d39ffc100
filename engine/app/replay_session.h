#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/replay_file.h"
#include "engine/input/input_settling.h"

namespace engine {

class World;

// The fixed steps that make one game second.
uint64_t StepsPerSecond(const World& world);

// Writes the run in progress to a replay file: every settling of the input, the state hash once
// a game second, and at the end the steps run and the final hash. Past its size limit it closes
// the file at the next second, which the replay then ends on.
class ReplayRecorder final : public InputObserver {
public:
    ReplayRecorder(World& world, uint64_t maxBytes);
    bool Open(const std::filesystem::path& path, const ReplayHeader& header, std::string& error);

    void Settled(const InputSettling& settling) override;
    void AfterFixedStep();
    // Closes the file with the state the run ended in; returns that state's hash.
    uint64_t Finish();
    bool Recording() const { return _writer.IsOpen(); }
    uint64_t Size() const { return _writer.Size(); }

private:
    void Stop(const char* why);

    World& _world;
    uint64_t _maxBytes;
    std::filesystem::path _path;
    ReplayWriter _writer;
};

// Hands a recording's input to the world in place of its sources and checks the state hash at
// every recorded second; the application steps the paused frames with their recorded lengths.
class ReplayPlayer final : public InputSupplier {
public:
    ReplayPlayer(World& world, Replay replay);

    bool Next(bool paused, InputSettling& settling) override;
    // The recorded length of the next frame, when the game is paused and the recording has that
    // frame next.
    std::optional<double> PausedFrameDelta() const;
    void AfterFixedStep();
    // Everything recorded was handed on: the run is where its recording ended.
    bool Done() const;
    // A second's hash differed, or the game stayed paused where its recording went on.
    bool Differs() const { return _differs; }
    // At the end: compares the state with the recorded final one and says how it went.
    bool Finish();
    const Replay& Recording() const { return _replay; }

private:
    const ReplayEntry* Current() const;
    void Advance();
    void Diverged(const std::string& what);

    World& _world;
    Replay _replay;
    size_t _entry = 0;
    uint64_t _quietLeft = 0;  // of the current run of quiet steps
    InputSettling _last;
    size_t _check = 0;
    double _unrecordedPause = 0;  // seconds of paused frames the recording does not have
    bool _skippedFrames = false;
    bool _differs = false;
};

}  // namespace engine
