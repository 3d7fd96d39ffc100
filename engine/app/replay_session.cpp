/*
 * Records the input of a run with regular state hashes, and plays such a recording back while
 * comparing the hashes. The recorder passes settlings to its writer, adds a hash once a game
 * second after a fixed step, and closes the file at its size limit or in Finish. The player walks
 * the entries with one cursor and the checks with another: Next hands out input, AfterFixedStep
 * compares the state it led to. Both take the step number from the world's fixedStepCount, so a
 * hash is matched by step and not by wall time. The first difference stops the loop and makes the
 * player's Finish return false.
 */
#include "engine/app/replay_session.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/reflect/state_hash.h"

namespace engine {
namespace {

// The longest a replay waits, paused, for a pause its recording did not have.
constexpr double kUnrecordedPauseLimit = 30;

double SecondsOf(const World& world, uint64_t steps) {
    return static_cast<double>(steps) * const_cast<World&>(world).TimeValues().fixedStep;
}

}  // namespace

uint64_t StepsPerSecond(const World& world) {
    const double step = const_cast<World&>(world).TimeValues().fixedStep;
    // A step of 0.02 s gives 50, and 0.03 s gives 33 after rounding. A step of 3 s would round to
    // 0; the floor of 1 below keeps callers from dividing by zero.
    const long steps = step > 0 ? std::lround(1.0 / step) : 50;
    return static_cast<uint64_t>(std::max(1L, steps));
}

// --- ReplayRecorder

ReplayRecorder::ReplayRecorder(World& world, uint64_t maxBytes)
    : _world(world), _maxBytes(maxBytes) {}

bool ReplayRecorder::Open(const std::filesystem::path& path, const ReplayHeader& header,
                          std::string& error) {
    _path = path;
    return _writer.Open(path, header, error);
}

void ReplayRecorder::Settled(const InputSettling& settling) {
    _writer.Add(settling);
}

void ReplayRecorder::Stop(const char* why) {
    LogWarning("The replay {} stops: {}", _path.string(), why);
}

void ReplayRecorder::AfterFixedStep() {
    if (!_writer.IsOpen()) return;
    const uint64_t step = _world.TimeValues().fixedStepCount;
    // With 50 steps a second, hashes are taken at steps 50, 100, 150, so the state is not hashed
    // on the steps between.
    if (step % StepsPerSecond(_world) != 0) return;
    const uint64_t hash = StateHash(_world);
    _writer.Check(step, hash);
    // The writer was open on entry, so finding it closed here means the check could not be
    // written.
    if (!_writer.IsOpen()) {
        Stop(_writer.Error().c_str());
    } else if (_writer.Size() >= _maxBytes) {
        // The hash just checked also serves as the final hash, so the cut recording ends exactly
        // on a compared step.
        _writer.Close(step, hash, true);
        Stop("it reached its size limit; it ends here");
    }
}

// The hash is returned even when the writer has closed earlier or fails now.
uint64_t ReplayRecorder::Finish() {
    const uint64_t hash = StateHash(_world);
    if (_writer.IsOpen() && !_writer.Close(_world.TimeValues().fixedStepCount, hash, false))
        Stop(_writer.Error().c_str());
    return hash;
}

// --- ReplayPlayer

ReplayPlayer::ReplayPlayer(World& world, Replay replay)
    : _world(world), _replay(std::move(replay)) {
    _quietLeft = Current() ? Current()->idleSteps : 0;
    // The run ends on the step its recording ended on, whatever the frames around it.
    _world.Loop().StopAfterStep(_replay.steps);
}

const ReplayEntry* ReplayPlayer::Current() const {
    return _entry < _replay.entries.size() ? &_replay.entries[_entry] : nullptr;
}

void ReplayPlayer::Advance() {
    ++_entry;
    _quietLeft = Current() ? Current()->idleSteps : 0;
}

// Running out of entries is not enough: the world must also have reached the recorded step count.
bool ReplayPlayer::Done() const {
    return !Current() && _world.TimeValues().fixedStepCount >= _replay.steps;
}

// Gives the recorded frame time only when the current entry is a paused settling and the world's
// time scale is not above 0.
std::optional<double> ReplayPlayer::PausedFrameDelta() const {
    const ReplayEntry* e = Current();
    if (!e || e->idleSteps > 0 || !e->settling.paused) return std::nullopt;
    if (_world.TimeValues().scale > 0) return std::nullopt;
    return e->settling.frameDelta;
}

// Returns false, leaving settling untouched, when the recording has no input for this call. Paused
// calls consume only paused settlings; the others consume quiet steps and unpaused settlings.
bool ReplayPlayer::Next(bool paused, InputSettling& settling) {
    if (paused) {
        const ReplayEntry* e = Current();
        if (!e || e->idleSteps > 0 || !e->settling.paused) {
            // Adds up over successive unmatched paused frames; a matched one or a fixed step sets
            // it back to 0.
            _unrecordedPause += _world.TimeValues().unscaledDeltaTime;
            if (_unrecordedPause > kUnrecordedPauseLimit)
                Diverged(
                    fmt::format("the game stays paused after {:.2f} s, where its recording "
                                "went on",
                                SecondsOf(_world, _world.TimeValues().fixedStepCount)));
            return false;
        }
        _unrecordedPause = 0;
        settling = e->settling;
        _last = settling;
        Advance();
        return true;
    }
    // A fixed step where the recording had paused frames: they are passed over.
    while (Current() && Current()->idleSteps == 0 && Current()->settling.paused) {
        if (!_skippedFrames)
            LogWarning("The replay runs a step at {:.2f} s where its recording was paused",
                       SecondsOf(_world, _world.TimeValues().fixedStepCount));
        _skippedFrames = true;
        Advance();
    }
    _unrecordedPause = 0;
    const ReplayEntry* e = Current();
    if (!e) return false;
    if (e->idleSteps > 0) {
        settling = QuietAfter(_last);
        _last = settling;
        // An entry of 3 idle steps is handed out three times, and the third call moves on. The
        // count must be loaded whenever the cursor moves, or this would wrap below zero.
        if (--_quietLeft == 0) Advance();
        return true;
    }
    settling = e->settling;
    _last = settling;
    Advance();
    return true;
}

void ReplayPlayer::Diverged(const std::string& what) {
    // Only the first difference is printed, as later ones may just follow from it.
    if (_differs) return;
    _differs = true;
    std::printf("replay: %s\n", what.c_str());
    std::fflush(stdout);
    // No later step runs: the state stays where the difference showed.
    _world.Loop().StopAfterStep(_world.TimeValues().fixedStepCount);
}

void ReplayPlayer::AfterFixedStep() {
    const uint64_t step = _world.TimeValues().fixedStepCount;
    while (_check < _replay.checks.size() && _replay.checks[_check].step < step) ++_check;
    // The skipping above relies on checks being in ascending step order. A step without a recorded
    // check passes uncompared.
    if (_check >= _replay.checks.size() || _replay.checks[_check].step != step) return;
    const uint64_t recorded = _replay.checks[_check++].hash;
    const uint64_t replayed = StateHash(_world);
    if (replayed != recorded)
        Diverged(fmt::format("second {} differs: recorded hash {:016x}, replayed {:016x}",
                             step / StepsPerSecond(_world), recorded, replayed));
}

bool ReplayPlayer::Finish() {
    if (_differs) return false;
    const uint64_t steps = _world.TimeValues().fixedStepCount;
    // Tested before the hash, so an early stop is reported as such and not as a differing state.
    if (steps < _replay.steps) {
        Diverged(fmt::format("it stopped after {:.2f} s, before its recording's end at {:.2f} s",
                             SecondsOf(_world, steps), SecondsOf(_world, _replay.steps)));
        return false;
    }
    // A recording cut at its size limit ends on a second's hash, already compared.
    const uint64_t replayed = _replay.cut ? _replay.finalHash : StateHash(_world);
    if (replayed != _replay.finalHash) {
        Diverged(fmt::format("the final state differs: recorded hash {:016x}, replayed {:016x}",
                             _replay.finalHash, replayed));
        return false;
    }
    std::printf("replay: %.2f s (%llu fixed steps) ended with the recorded final hash %016llx\n",
                SecondsOf(_world, steps), static_cast<unsigned long long>(steps),
                static_cast<unsigned long long>(replayed));
    std::fflush(stdout);
    return true;
}

}  // namespace engine
