/*
 * Keeps one list of waits for frames and one for fixed steps, and resumes the routines that are
 * due. A suspending routine files an entry through Wait; RunFrame and RunFixed pass their list to
 * Run, which asks Ready and calls Resume. Resume also cleans up after a routine that ended and
 * continues those awaiting it, while Stop ends a routine together with its child. Constructing a
 * scheduler makes it the current one, which a routine needs in order to wait.
 */
#include "engine/routines/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routines/routine_owner.h"
#include "engine/time/time.h"

namespace engine {
namespace {
RoutineScheduler* g_current = nullptr;
// Frame lengths such as 1/60 do not add up exactly: half a second of them must end a 0.5 s wait.
constexpr double kSlack = 1e-9;

// Clears the flag even when resume() throws; while it is set, Stop leaves the frame for Resume to
// destroy.
struct RunningScope {
    RoutineState& s;
    explicit RunningScope(RoutineState& state) : s(state) { s.running = true; }
    ~RunningScope() { s.running = false; }
};
}  // namespace

RoutineScheduler::RoutineScheduler() : _previous(g_current) {
    g_current = this;
}

RoutineScheduler::~RoutineScheduler() {
    if (g_current == this) g_current = _previous;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!g_current) throw std::logic_error("Routines need a running world");
    return *g_current;
}

size_t RoutineScheduler::Waiting() const {
    auto live = [](const std::vector<Entry>& list) {
        return static_cast<size_t>(
            std::count_if(list.begin(), list.end(), [](const Entry& e) { return e.Current(); }));
    };
    return live(_frame) + live(_fixed);
}

void RoutineScheduler::Wait(RoutineState& state, WaitKind kind) {
    state.wait = kind;
    // Makes entries of earlier waits stale: one filed with count 3 is no longer Current() once the
    // count is 4.
    ++state.waitCount;
    if (state.Finished()) return;
    const bool fixed = kind == WaitKind::FixedStep || kind == WaitKind::FixedSeconds ||
                       (kind == WaitKind::Routine && Time::InFixedStep());
    // Must be in the same unit as the now that RunFixed or RunFrame passes, since Run compares the
    // two.
    const double since = fixed ? Time::FixedTime() : static_cast<double>(Time::FrameCount());
    (fixed ? _fixed : _frame).push_back({state.shared_from_this(), state.waitCount, since});
}

// Frame and FixedStep waits are ready at once because Run has already held back those begun in the
// current frame or step.
bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::Frame:
            return true;
        case WaitKind::FixedStep:
            return true;
        case WaitKind::ScaledSeconds:
            return Time::TimeSinceStartup() + kSlack >= s.until;
        case WaitKind::FixedSeconds:
            // Whole step counts compare exactly, so no slack is needed.
            return static_cast<double>(Time::FixedStepCount()) >= s.until;
        case WaitKind::RealSeconds:
            return Time::RealtimeSinceStartup() + kSlack >= s.until;
        case WaitKind::Predicate:
            return !s.predicate || s.predicate();
        case WaitKind::Routine:
            return !s.awaited || s.awaited->Finished();
        case WaitKind::None:
            return false;
    }
    return false;
}

void RoutineScheduler::Resume(const RoutineStatePtr& state) {
    RoutineState& s = *state;
    if (s.Finished() || !s.handle) return;
    // Cleared before resuming, not after, because the body fills these same fields at its next
    // co_await.
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.awaited.reset();
    s.child.reset();
    {
        RunningScope scope(s);
        s.handle.resume();
    }
    if (s.failure) s.done = true;
    if (!s.Finished()) return;
    // The frame and the owner's reference go before the rethrow, so a failed routine leaves
    // nothing behind in its owner.
    std::exception_ptr failure = std::exchange(s.failure, nullptr);
    s.DestroyFrame();
    if (s.owner) s.owner->Forget(&s);
    if (failure) std::rethrow_exception(failure);
    // Waiters of a stopped or failed routine are not continued here; they stay in their list until
    // Run checks them and Ready sees that the awaited one has finished.
    if (s.stopped) return;
    // Those waiting for this one go on now, not a pass later.
    auto continuations = std::move(s.continuations);
    // A waiter may have ended or moved on to another wait since it registered, hence the checks.
    // Its old list entry goes stale once it has been resumed and waits again.
    for (auto& weak : continuations) {
        RoutineStatePtr waiting = weak.lock();
        if (waiting && !waiting->Finished() && waiting->wait == WaitKind::Routine &&
            waiting->awaited == state)
            Resume(waiting);
    }
}

void RoutineScheduler::Stop(RoutineState& s) {
    if (s.Finished()) return;
    // Set first, so that a destructor calling Stop on this routine again returns at once.
    s.stopped = true;
    if (s.child) Stop(*s.child);
    RoutineOwner* owner = s.owner;
    // The owner may be going (it stops its routines from its destructor): never reach it again.
    s.owner = nullptr;
    // A running frame is destroyed by Resume instead, as soon as the routine suspends and control
    // returns there.
    if (!s.running) s.DestroyFrame();
    if (owner) owner->Forget(&s);
}

void RoutineScheduler::Run(std::vector<Entry>& list, double now) {
    // Resumed routines file new waits into the emptied list, not into the one being walked.
    _pass.swap(list);
    list.clear();
    std::vector<Entry> keep;
    keep.swap(_keep);
    keep.clear();
    for (size_t i = 0; i < _pass.size(); ++i) {
        // This local reference keeps the state alive through Resume, where Forget drops the
        // owner's.
        Entry entry = std::move(_pass[i]);
        if (!entry.Current()) continue;  // ended, stopped, or resumed already and waiting anew
        // A next-frame wait begun in frame 10 is kept while now is 10 and resumed when it is 11.
        // Testing since first also keeps a predicate from being called in the frame its wait
        // began.
        if (entry.since >= now || !Ready(*entry.state)) {
            keep.push_back(std::move(entry));
            continue;
        }
        try {
            Resume(entry.state);
        } catch (...) {
            // Keep what has not had its turn; the failure itself propagates.
            for (size_t j = i + 1; j < _pass.size(); ++j) keep.push_back(std::move(_pass[j]));
            _pass.clear();
            // The entry that threw is not put back; the others go ahead of waits begun during this
            // pass.
            list.insert(list.begin(), keep.begin(), keep.end());
            throw;
        }
    }
    _pass.clear();
    // Those still waiting keep their place ahead of the ones that began to wait in this pass.
    list.insert(list.begin(), keep.begin(), keep.end());
    keep.clear();
    _keep.swap(keep);
}

void RoutineScheduler::RunFrame() {
    Run(_frame, static_cast<double>(Time::FrameCount()));
}
void RoutineScheduler::RunFixed() {
    Run(_fixed, Time::FixedTime());
}

}  // namespace engine
