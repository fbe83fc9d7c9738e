#pragma once
// Runs the routines started by behaviours; the engine calls it at its phases.
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

struct RoutineState {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    bool nested = false;                 // awaited inline: stops with its parent
    // The current wait's kind, start frame and deadline, copied out of the routine's frame
    // after each run so the phase passes read them without touching the coroutine.
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;
    double until = 0;
    std::weak_ptr<RoutineState> waiter;  // routine waiting for this one to end
};

enum class RoutinePhase { Frame, FixedUpdate, EndOfFrame };

class RoutineScheduler {
public:
    // Takes the routine and runs it up to its first wait.
    std::shared_ptr<RoutineState> Start(Routine::Handle h, Behaviour* owner, bool nested = false);
    void Stop(const std::shared_ptr<RoutineState>& s);
    void StopOwnedBy(const Behaviour* owner);
    void Resume(RoutinePhase phase);
    void Compact();
    void Clear();
    size_t count() const { return routines_.size(); }

private:
    void Run(const std::shared_ptr<RoutineState>& s);
    void Finish(const std::shared_ptr<RoutineState>& s);
    bool Due(const RoutineState& s, RoutinePhase phase) const;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};
