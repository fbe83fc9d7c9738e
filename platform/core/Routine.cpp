/*
 * Drives coroutines from first run to destruction: the awaiters write a request into the routine's
 * promise, and the scheduler reads it after each run to decide when to resume. Start takes
 * ownership of a handle and runs it at once; later Resume passes test each suspended routine with
 * Due and hand the due ones to Run. A wait on another routine is not polled: it is linked through
 * the child's waiter and continued by Finish. Ended states stay listed until Compact or Clear, so
 * indices hold during a pass.
 */
#include "platform/core/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

void Routine::promise_type::unhandled_exception() {
    std::fputs("rushlane: an exception escaped a routine\n", stderr);
    // Rethrowing would leave through resume() in Run, skipping the lines that clear the running
    // flag and finish the routine.
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far has no other owner here, so it is destroyed before the new handle
        // replaces it.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    // release() gives the frame to the scheduler, so this object's destructor no longer destroys
    // it. The child inherits the parent's owner, so StopOwnedBy reaches both.
    auto child = Engine::Get().routines().Start(release(), ps ? ps->owner : nullptr, true);
    // The child's waiter is not set yet, so Finish could not continue the parent. Returning false
    // resumes it without suspending.
    if (child->done) return false;   // ended without waiting: go straight on
    auto& w = parent.promise().wait;
    w = WaitRequest{};
    w.kind = WaitKind::Child;
    w.child = child;
    // The scheduler links the parent to its child when it sees the wait (see Run).
    return true;
}

bool Coroutine::running() const { return state_ && !state_->done; }

// Starts nothing: await_ready lets only a still running routine get here. The awaited routine is
// not made nested, so stopping the waiting one leaves it running.
void Coroutine::await_suspend(Routine::Handle parent) {
    auto& w = parent.promise().wait;
    w = WaitRequest{};
    w.kind = WaitKind::Child;
    w.child = state_;
}

namespace routine_detail {
void Waiter::await_suspend(Routine::Handle h) {
    // The frame is stamped when the wait begins, not when the waiter is made. The request is then
    // moved out, so a waiter serves one wait.
    request.frame = Time::frameCount();
    h.promise().wait = std::move(request);
}
}  // namespace routine_detail

using routine_detail::Waiter;

namespace {
Waiter Make(WaitKind kind) {
    Waiter w;
    w.request.kind = kind;
    return w;
}
}  // namespace

Waiter NextFrame() { return Make(WaitKind::NextFrame); }
Waiter WaitForSeconds(float s) {
    Waiter w = Make(WaitKind::Seconds);
    // The deadline is fixed when the waiter is made. With game time 12.0 and s = 0.5 it is 12.5,
    // and the first frame at or past that resumes.
    w.request.until = Time::timeAsDouble() + s;
    return w;
}
Waiter WaitForSecondsRealtime(float s) {
    Waiter w = Make(WaitKind::SecondsRealtime);
    w.request.until = Time::realtimeSinceStartupAsDouble() + s;
    return w;
}
Waiter WaitForFixedUpdate() { return Make(WaitKind::FixedUpdate); }
Waiter WaitForEndOfFrame() { return Make(WaitKind::EndOfFrame); }
Waiter WaitUntil(std::function<bool()> predicate) {
    Waiter w = Make(WaitKind::Until);
    w.request.predicate = std::move(predicate);
    return w;
}
Waiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}
Waiter WaitFor(std::shared_ptr<AsyncOperation> op) {
    Waiter w = Make(WaitKind::Operation);
    w.request.operation = std::move(op);
    return w;
}

// ---- scheduler ----

std::shared_ptr<RoutineState> RoutineScheduler::Start(Routine::Handle h, Behaviour* owner, bool nested) {
    auto s = std::make_shared<RoutineState>();
    s->handle = h;
    s->owner = owner;
    // Lets StopOwnedBy skip the list search for behaviours that never started a routine.
    if (owner) owner->ownedRoutine_ = true;
    s->nested = nested;
    h.promise().state = s.get();
    routines_.push_back(s);
    Run(s);
    return s;
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return;
    // Drops the previous request, so a finished wait's predicate, child or operation is not kept
    // or read again.
    s->handle.promise().wait = WaitRequest{};
    // While this is set, Stop only marks the routine, since a coroutine's frame must not be
    // destroyed while it executes. The check after resume() then finishes it.
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopRequested || s->handle.done()) {
        Finish(s);
        return;
    }
    auto& w = s->handle.promise().wait;
    s->kind = w.kind;
    s->frame = w.frame;
    s->until = w.until;
    if (w.kind == WaitKind::Child) {
        if (!w.child || w.child->done) {
            Run(s);   // the awaited routine already ended
            return;
        }
        w.child->waiter = s;
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    bool stopped = s->stopRequested;
    // Set before the waiter runs, so that code already sees this routine as ended.
    s->done = true;
    // A routine awaiting this one goes on at once (unless this one was stopped with it).
    if (auto w = s->waiter.lock(); w && !w->done && !stopped) Run(w);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    s->stopRequested = true;
    if (s->handle && !s->running) {
        auto& w = s->handle.promise().wait;
        // A nested child has no life apart from its parent, so it stops first, while the parent's
        // frame still holds the pointer to it.
        if (w.kind == WaitKind::Child && w.child && w.child->nested) Stop(w.child);
        s->handle.destroy();
        s->handle = {};
        s->done = true;
    }
}

void RoutineScheduler::StopOwnedBy(const Behaviour* owner) {
    // A null owner passes this shortcut and stops the routines that have no owner.
    if (owner && !owner->ownedRoutine_) return;
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->owner == owner) Stop(routines_[i]);
}

bool RoutineScheduler::Due(const RoutineState& s, RoutinePhase phase) const {
    switch (phase) {
        case RoutinePhase::FixedUpdate: return s.kind == WaitKind::FixedUpdate;
        case RoutinePhase::EndOfFrame: return s.kind == WaitKind::EndOfFrame;
        case RoutinePhase::Frame: break;
    }
    // A wait begun in frame 10 is first tested in frame 11, even if its deadline has already
    // passed. Physics and end-of-frame waits returned above and skip this test.
    if (Time::frameCount() <= s.frame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::timeAsDouble() >= s.until;
        case WaitKind::SecondsRealtime: return Time::realtimeSinceStartupAsDouble() >= s.until;
        case WaitKind::Until: {
            // Only kind, frame and deadline are copied to the state, so the predicate is read from
            // the promise. An empty one counts as met.
            const auto& predicate = s.handle.promise().wait.predicate;
            return !predicate || predicate();
        }
        case WaitKind::Operation: {
            const auto& operation = s.handle.promise().wait.operation;
            return !operation || operation->isDone();
        }
        // Covers child waits, which Finish continues, and the kinds that belong to the other
        // phases.
        default: return false;
    }
}

void RoutineScheduler::Resume(RoutinePhase phase) {
    size_t n = routines_.size();   // routines started now wait for the next pass
    for (size_t i = 0; i < n; ++i) {
        // Each state is its own allocation: ask for the next ones ahead of their turn.
        if (i + 2 < n) __builtin_prefetch(routines_[i + 2].get());
        // The raw pointer avoids touching the reference count of routines that are not due.
        RoutineState* raw = routines_[i].get();
        if (raw->done || raw->running || !Due(*raw, phase)) continue;
        auto s = routines_[i];   // Run may start routines and grow the list
        Run(s);
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_) Stop(s);
    routines_.clear();
}
