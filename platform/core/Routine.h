#pragma once
// Timed routines: C++20 coroutines owned by a behaviour.
//
//   Routine Blink() {
//       while (true) { light->SetActive(!light->activeSelf()); co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink());
//
// Starting a routine runs it at once up to its first wait. Every wait of a frame or of
// time resumes at the earliest in the next frame (so WaitForSeconds(0) waits one frame).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

class Behaviour;
class AsyncOperation;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, FixedUpdate, EndOfFrame, Until, Child, Operation };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double until = 0;                       // Seconds: game time; SecondsRealtime: real time
    int64_t frame = 0;                      // the frame in which the wait began
    std::function<bool()> predicate;        // Until
    std::shared_ptr<RoutineState> child;    // Child
    std::shared_ptr<AsyncOperation> operation;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        RoutineState* state = nullptr;   // set when the scheduler takes the routine
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested routine; the caller goes on when it ends.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Handle of a started routine: StopCoroutine takes it; awaiting it waits for its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

namespace routine_detail {
struct Waiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Resumes in the next frame.
routine_detail::Waiter NextFrame();
// Game time (scaled): frozen while the time scale is 0.
routine_detail::Waiter WaitForSeconds(float seconds);
// Real time: goes on while the game is frozen.
routine_detail::Waiter WaitForSecondsRealtime(float seconds);
// Resumes after the next physics step.
routine_detail::Waiter WaitForFixedUpdate();
// Resumes after this frame's render, before deferred destroys.
routine_detail::Waiter WaitForEndOfFrame();
// Resumes in the first frame after this one where the predicate holds.
routine_detail::Waiter WaitUntil(std::function<bool()> predicate);
routine_detail::Waiter WaitWhile(std::function<bool()> predicate);
// Resumes when the operation (an async scene load) is done.
routine_detail::Waiter WaitFor(std::shared_ptr<AsyncOperation> op);
