#pragma once
// The main loop and the owner of every game object.
//
// Frame order:
//   1. fixed steps: FixedUpdate of every enabled behaviour, then the modules' physics
//      step (integrate, detect contacts, fire events), then WaitForFixedUpdate routines
//   2. the modules' input (pointer and key events)
//   3. Update
//   4. routines waiting on frames or time
//   5. LateUpdate
//   6. the modules' render, then OnGUI of every behaviour, then the modules' GUI pass
//   7. WaitForEndOfFrame routines
//   8. deferred destroys
//   9. a pending scene load
// Within a phase behaviours run by ascending ExecutionOrder(), then creation order.
//
// Lifecycle: Awake once when the object is first active in the hierarchy (disabled
// components too); OnEnable whenever it becomes active and enabled; Start once before its
// first Update or FixedUpdate, only while enabled; OnDisable; OnDestroy. Awake, OnEnable
// and OnDisable run inside Instantiate, SetActive and the enabled setter. Objects built by
// a scene or a template wake only once the whole build is done.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/GameObject.h"

// A subsystem that takes part in the frame (physics, input, render, audio).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void FixedStep() {}        // after FixedUpdate of each fixed step
    virtual void Input() {}            // before Update
    virtual void Render() {}           // after LateUpdate, before OnGUI
    virtual void AfterGUI() {}         // after OnGUI
    virtual void EndFrame() {}         // after the frame's destroys and scene load
    virtual void ObjectDestroyed(GameObject*) {}
};

class RoutineScheduler;

class Engine {
public:
    static Engine& Get();

    // Runs one frame that took `realDeltaNs` of real time.
    void Frame(int64_t realDeltaNs);
    int64_t frameCount() const;

    // Destroys every object, persistent ones too, and resets the clock (tests, shutdown).
    void Reset();

    void AddModule(EngineModule* m);
    void RemoveModule(EngineModule* m);

    GameObject* CreateObject(const std::string& name);
    void Destroy(Object* obj, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject* go);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t liveObjectCount() const;
    // Every component of one type, alive or awaiting its sweep, in scan order (see
    // ComponentIndex.h); FindObjectsOfType filters it.
    const std::vector<ComponentIndex::Entry>& ComponentsOf(ComponentIndex::Cast cast) {
        return index_.Of(cast, objects_);
    }

    // Scenes and templates build between these; their objects wake at the outermost End.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    RoutineScheduler& routines();

    // Called by GameObject, Transform and Component when activity may have changed.
    void HierarchyActivityChanged(GameObject* go, bool wasActive);
    void EnabledChanged(Component* c);
    void BroadcastFocus(bool focus);
    void BroadcastPause(bool paused);
    // Destroys every object that is not kept across loads, at once (scene loads).
    void DestroySceneObjects();
    void Attach(GameObject* go, Component* c);

private:
    Engine();
    void Wake(Component* c);
    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    // Appends go's children to childStack_; returns where they start.
    size_t PushChildren(const GameObject* go);
    void MergeAdded();
    void RunStarts();
    // Each per-frame hook keeps a list of the behaviours that may run it: started, active
    // and enabled, in phase order. Switching one on or off mid-phase moves the phase's
    // cursor so the pass still sees what a scan of every behaviour would. A behaviour whose
    // hook turns out to be the base's empty one leaves that list for good.
    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kOnGUI, kPhaseCount };
    struct PhaseEntry {
        int executionOrder;
        uint64_t order;
        Behaviour* behaviour;
    };
    struct PhaseList {
        std::vector<PhaseEntry> entries;
        size_t cursor = 0;   // the next entry the running pass visits
        bool running = false;
    };
    void Join(Behaviour* b);
    void Leave(Behaviour* b);
    template <class F>
    void EachBehaviour(Phase phase, F&& f);
    void ProcessDestroys(bool all);
    void DestroyNow(GameObject* go);
    void DestroyTree(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Sweep();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;   // sorted by (execution order, creation)
    std::array<PhaseList, kPhaseCount> phases_;
    std::vector<Behaviour*> mergeScratch_;   // MergeAdded's scratch
    std::vector<Behaviour*> added_;
    std::vector<Behaviour*> pendingStarts_;
    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> destroys_;
    std::vector<EngineModule*> modules_;
    std::vector<GameObject*> batch_;
    std::vector<Transform*> childStack_;   // Activate's and Deactivate's children, by level
    int buildDepth_ = 0;
    uint64_t buildStamp_ = 0;   // the last finished build's
    uint64_t nextOrder_ = 1;
    bool sweepNeeded_ = false;
    bool focusSent_ = false;
    std::unique_ptr<RoutineScheduler> routines_;
    ComponentIndex index_;
};

// The engine's object functions, as game code calls them.
inline void Destroy(Object* obj, float delay = 0.0f) { Engine::Get().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* go) { Engine::Get().DontDestroyOnLoad(go); }

namespace engine_detail {
inline bool Findable(const Component* c, bool includeInactive) {
    const GameObject* go = c->gameObject();
    return c->alive() && go->alive() && (includeInactive || go->activeInHierarchy());
}
}  // namespace engine_detail

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& e : Engine::Get().ComponentsOf(&ComponentIndex::CastTo<T>))
        if (engine_detail::Findable(e.component, includeInactive)) return static_cast<T*>(e.typed);
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& e : Engine::Get().ComponentsOf(&ComponentIndex::CastTo<T>))
        if (engine_detail::Findable(e.component, includeInactive)) out.push_back(static_cast<T*>(e.typed));
    return out;
}
