#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class RoutineOwner;

enum class WaitKind : unsigned char {
    None,
    Frame,
    FixedStep,
    ScaledSeconds,
    FixedSeconds,  // scaled seconds begun inside a fixed step, counted in fixed steps
    RealSeconds,
    Predicate,
    Routine
};

// The scheduler's record of one started routine. It owns the coroutine frame once started.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> handle;
    RoutineOwner* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;  // the time it is due; for FixedSeconds the fixed step count
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;  // the routine this one waits for
    std::shared_ptr<RoutineState> child;    // a routine started by co_await, stopped with this one
    // Routines waiting for this one to end: resumed right after it, in the same pass.
    std::vector<std::weak_ptr<RoutineState>> continuations;
    std::exception_ptr failure;
    unsigned waitCount = 0;  // tells a scheduler entry of an earlier wait from the current one
    bool running = false;    // inside resume(): its frame must not be destroyed now
    bool done = false;
    bool stopped = false;

    bool Finished() const { return done || stopped; }
    void DestroyFrame();
};

using RoutineStatePtr = std::shared_ptr<RoutineState>;

// A timed routine: a coroutine started on a component with StartRoutine. It runs at once up to its
// first wait, then resumes from the scheduler. Stopping it destroys its frame (and its locals).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (h.promise().state) h.promise().state->done = true;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->failure = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

    // co_await Sub(): runs the sub-routine on the same owner and resumes when it has ended.
    struct Awaiter {
        Routine& routine;
        RoutineStatePtr child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{*this, nullptr}; }
    Awaiter operator co_await() && { return Awaiter{*this, nullptr}; }

private:
    explicit Routine(Handle h) : _handle(h) {}
    Handle _handle;
};

// What StartRoutine returns: a weak reference to the started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const RoutineStatePtr& s) : _state(s) {}
    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const {
        auto s = _state.lock();
        return s && !s->Finished();
    }
    explicit operator bool() const { return IsRunning(); }
    RoutineStatePtr Lock() const { return _state.lock(); }
    void Reset() { _state.reset(); }

    // co_await handle: resumes when that routine has ended or was stopped.
    struct Awaiter {
        RoutineStatePtr target;
        bool await_ready() const noexcept { return !target || target->Finished(); }
        void await_suspend(Routine::Handle h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_state.lock()}; }

private:
    std::weak_ptr<RoutineState> _state;
};

// Awaitables. Every one yields at least once, a zero-second wait included.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Each timed wait names its clock, whoever starts it and wherever: the simulation counts fixed
// steps, presentation counts frames of scaled or real time.

// Seconds of the simulation: counted in whole fixed steps from the current one, resumed in the
// fixed pass, so a delay ends on the same step at any frame rate (a time scale of 0 holds it,
// since no fixed step runs). Begun outside a fixed step (a button pressed while paused) it still
// counts the fixed steps to come.
struct WaitFixedSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of scaled frame time, checked after each frame: for presentation that stops in a pause.
struct WaitScaledSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Seconds of real time: runs on through a pause.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
