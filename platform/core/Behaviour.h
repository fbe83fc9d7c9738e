#pragma once
// A scripted component: the engine calls its hooks in the frame order of Engine.h.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Collider;
struct Collision;

class Behaviour : public Component {
public:
    // Phase order within a phase: ascending, then creation order.
    virtual int ExecutionOrder() const { return 0; }

    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Calls fn after `delay` seconds of game time (and then every `repeat` seconds if > 0).
    void Invoke(std::function<void()> fn, float delay);
    void InvokeRepeating(std::function<void()> fn, float delay, float repeat);
    void CancelInvoke();
    bool IsInvoking() const;

    bool started() const { return started_; }

    // Engine hooks (public so the engine's modules can deliver them). The base versions of
    // the per-frame hooks do nothing but note that they were reached, so the engine stops
    // calling a hook its class leaves to the base; an override must not call them.
    virtual void Start() {}
    virtual void FixedUpdate() { idlePhases_ |= kFixedUpdatePhase; }
    virtual void Update() { idlePhases_ |= kUpdatePhase; }
    virtual void LateUpdate() { idlePhases_ |= kLateUpdatePhase; }
    virtual void OnGUI() { idlePhases_ |= kOnGUIPhase; }
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}

private:
    friend class Engine;
    friend class RoutineScheduler;
    enum PhaseBit : uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kOnGUIPhase = 8 };
    bool started_ = false;
    bool merged_ = false;      // in the engine's sorted lists
    uint8_t idlePhases_ = 0;   // per-frame hooks found to be the base's empty ones
    uint8_t inPhases_ = 0;     // per-frame hook lists it is on
    bool ownedRoutine_ = false;   // has ever owned a routine, so stopping its routines must look
    uint64_t order_ = 0;   // creation sequence
    std::vector<Coroutine> invokes_;
};

using MonoBehaviour = Behaviour;
