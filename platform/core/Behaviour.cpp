/*
 * Lets a behaviour start and stop coroutines through the engine's scheduler, which records the
 * behaviour as owner. Delayed calls are built on the same path: each is a small routine whose
 * handle is kept in invokes_, so that they can be cancelled apart from other routines.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // An invalid routine or an inactive object gives an empty handle, which callers can test.
    if (!routine.valid()) return {};
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive");
        return {};
    }
    return Coroutine(Engine::Get().routines().Start(routine.release(), this));
}

void Behaviour::StopCoroutine(const Coroutine& c) {
    if (c) Engine::Get().routines().Stop(c.state());
}

void Behaviour::StopAllCoroutines() { Engine::Get().routines().StopOwnedBy(this); }

namespace {
// The parameters are by value so that they live in the coroutine across its waits. Delay 2 and
// repeat 0.5 call fn after about 2, 2.5 and 3 seconds; repeat 0 calls it once.
Routine InvokeRoutine(std::function<void()> fn, float delay, float repeat) {
    co_await WaitForSeconds(delay);
    fn();
    while (repeat > 0) {
        co_await WaitForSeconds(repeat);
        fn();
    }
}
}  // namespace

void Behaviour::Invoke(std::function<void()> fn, float delay) { InvokeRepeating(std::move(fn), delay, 0); }

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float repeat) {
    // Finished calls are dropped here, so the list does not grow with every Invoke.
    std::erase_if(invokes_, [](const Coroutine& c) { return !c.running(); });
    if (auto c = StartCoroutine(InvokeRoutine(std::move(fn), delay, repeat))) invokes_.push_back(c);
}

void Behaviour::CancelInvoke() {
    for (auto& c : invokes_) StopCoroutine(c);
    invokes_.clear();
}

bool Behaviour::IsInvoking() const {
    for (auto& c : invokes_)
        if (c.running()) return true;
    return false;
}
