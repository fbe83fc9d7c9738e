/*
 * Owns the game objects and drives them frame by frame. An attached component wakes once its
 * object is live and active; a behaviour then waits for its Start, and joins the sorted per-phase
 * lists when it is merged, started and enabled. Hooks may create, switch off or destroy things
 * during a walk, so walks go by index and running cursors are adjusted. Destroy only queues its
 * target: Frame carries out due requests after the hooks, and Sweep frees the memory once the
 * raw-pointer lists have let go.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/ComponentCast.h"
#include "platform/core/Debug.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

Engine& Engine::Get() {
    static Engine e;
    return e;
}

Engine::Engine() : routines_(std::make_unique<RoutineScheduler>()) {}

RoutineScheduler& Engine::routines() { return *routines_; }
int64_t Engine::frameCount() const { return Time::frameCount(); }

void Engine::AddModule(EngineModule* m) {
    // A module added twice is still called once per step. Modules are called in the order they
    // were added.
    if (std::find(modules_.begin(), modules_.end(), m) == modules_.end()) modules_.push_back(m);
}
void Engine::RemoveModule(EngineModule* m) { std::erase(modules_, m); }

// ---- objects ----

GameObject* Engine::CreateObject(const std::string& name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = name;
    raw->scene_ = SceneManager::activeSceneName();
    objects_.push_back(std::move(go));
    raw->AddComponent<Transform>();
    // During a build the object stays not live, so Attach wakes nothing on it until EndBuild has
    // the whole hierarchy.
    if (buildDepth_ > 0)
        batch_.push_back(raw);
    else
        raw->live_ = true;
    return raw;
}

void Engine::Attach(GameObject* go, Component* c) {
    // Indexed before waking, so a lookup made inside the component's own Awake can already find
    // it.
    index_.Added(c);
    if (auto* b = ComponentCast<Behaviour>(c)) {
        b->order_ = nextOrder_++;
        added_.push_back(b);
    }
    if (go->live_ && go->activeInHierarchy()) Wake(c);
}

size_t Engine::liveObjectCount() const {
    size_t n = 0;
    for (auto& go : objects_) n += go->alive() ? 1 : 0;
    return n;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // Scene clearing looks only at roots, so the mark goes on the root and keeps the whole tree.
    GameObject* root = go->transform()->root()->gameObject();
    root->dontDestroy_ = true;
    root->scene_.clear();
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    // Only the outermost EndBuild does the work, and one without a BeginBuild is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(batch_);
    // Stamped so that finding whether a parent came with the same build is one read.
    const uint64_t stamp = ++buildStamp_;
    // All objects go live before any wakes; otherwise Activate would pass over children that come
    // later in the batch.
    for (GameObject* go : batch) {
        go->live_ = true;
        go->buildStamp_ = stamp;
    }
    for (GameObject* go : batch) {
        if (go->destroyed_) continue;
        Transform* p = go->transform()->parent();
        // Only the tops of the new trees are activated here. If A and its child B were built
        // together, B is skipped and wakes through A.
        bool batchRoot = !p || p->gameObject()->buildStamp_ != stamp;
        if (batchRoot && go->activeInHierarchy()) Activate(go);
    }
}

// ---- lifecycle ----

void Engine::Wake(Component* c) {
    GameObject* go = c->gameObject_;
    if (c->destroyed_) return;
    if (!c->awoken_) {
        // Set before the call, so that an Awake which leads back here does not run a second time.
        c->awoken_ = true;
        c->Awake();
    }
    // Awake may have destroyed the component or switched its object off. A component that is
    // itself disabled has had its Awake by now but gets no OnEnable.
    if (c->destroyed_ || !go->activeInHierarchy()) return;
    if (c->enabled_ && !c->activeAndEnabled_) {
        c->activeAndEnabled_ = true;
        auto* b = ComponentCast<Behaviour>(c);
        // Puts a behaviour that has already started back on its phase lists; for a new one Join
        // does nothing yet.
        if (b) Join(b);
        c->OnEnable();
        // Switching off and on before the first Start queues it twice; RunStarts skips the second
        // entry.
        if (b && !b->started_) pendingStarts_.push_back(b);
    }
}

void Engine::Activate(GameObject* go) {
    // The size is read again each turn because a hook may add components to this object.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy()) return;   // an Awake switched it off again
        Wake(go->components_[i].get());
    }
    // The children as they were before any of them woke (a hook may move them), kept on a
    // stack shared by every level instead of a copy per object.
    const size_t base = PushChildren(go), end = childStack_.size();
    // Read by index, since nested calls push onto the same stack and may reallocate it. Each level
    // cuts the stack back to its own base when done.
    for (size_t i = base; i < end; ++i) {
        GameObject* child = childStack_[i]->gameObject();
        if (child->live_ && !child->destroyed_ && child->activeInHierarchy()) Activate(child);
    }
    childStack_.resize(base);
}

void Engine::Deactivate(GameObject* go) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        auto* b = ComponentCast<Behaviour>(c);
        if (c->activeAndEnabled_) {
            c->activeAndEnabled_ = false;
            if (b) Leave(b);
            c->OnDisable();
        }
        // Routines stop even for a behaviour that was already disabled, because disabling alone
        // leaves them running.
        if (b) routines_->StopOwnedBy(b);
    }
    const size_t base = PushChildren(go), end = childStack_.size();
    for (size_t i = base; i < end; ++i) {
        GameObject* child = childStack_[i]->gameObject();
        // Tests the child's own switch: with the parent already off, activeInHierarchy would be
        // false for every child and none would get OnDisable.
        if (child->live_ && !child->destroyed_ && child->activeSelf_) Deactivate(child);
    }
    childStack_.resize(base);
}

size_t Engine::PushChildren(const GameObject* go) {
    const size_t base = childStack_.size();
    const std::vector<Transform*>& children = go->transform_->children();
    childStack_.insert(childStack_.end(), children.begin(), children.end());
    return base;
}

void Engine::HierarchyActivityChanged(GameObject* go, bool wasActive) {
    if (!go->live_ || go->destroyed_) return;
    bool now = go->activeInHierarchy();
    // Switching on a child under an inactive parent changes nothing in the hierarchy, so no hook
    // runs.
    if (now == wasActive) return;
    if (now)
        Activate(go);
    else
        Deactivate(go);
}

void Engine::EnabledChanged(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go->live_ || go->destroyed_ || !go->activeInHierarchy()) return;
    if (c->enabled_) {
        Wake(c);
    } else if (c->activeAndEnabled_) {
        // Cleared before the hook, so OnDisable sees the component as inactive. Unlike Deactivate,
        // this leaves its routines running.
        c->activeAndEnabled_ = false;
        if (auto* b = ComponentCast<Behaviour>(c)) Leave(b);
        c->OnDisable();
    }
}

void Engine::MergeAdded() {
    if (added_.empty()) return;
    auto before = [](const Behaviour* x, const Behaviour* y) {
        const int ex = x->ExecutionOrder(), ey = y->ExecutionOrder();
        return ex != ey ? ex < ey : x->order_ < y->order_;
    };
    // Creation order is ascending already; only execution orders can interleave.
    std::stable_sort(added_.begin(), added_.end(), before);
    // Appending is enough when all newcomers sort last. With orders 0, 0, 10 present, a new 10 is
    // appended, while a new 0 must go before the 10 and needs the merge.
    if (behaviours_.empty() || before(behaviours_.back(), added_.front())) {
        behaviours_.insert(behaviours_.end(), added_.begin(), added_.end());
    } else {
        // Swapping with the scratch list keeps both buffers for later merges.
        mergeScratch_.clear();
        mergeScratch_.reserve(behaviours_.size() + added_.size());
        std::merge(behaviours_.begin(), behaviours_.end(), added_.begin(), added_.end(),
                   std::back_inserter(mergeScratch_), before);
        behaviours_.swap(mergeScratch_);
    }
    for (Behaviour* b : added_) {
        b->merged_ = true;
        Join(b);   // one started by another's Start before it was merged
    }
    added_.clear();
}

void Engine::RunStarts() {
    // A Start may create or enable more behaviours; they land in the emptied queue and are started
    // by the next turn of this loop.
    while (!pendingStarts_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingStarts_);
        std::stable_sort(batch.begin(), batch.end(), [](const Behaviour* a, const Behaviour* b) {
            return std::make_pair(a->ExecutionOrder(), a->order_) < std::make_pair(b->ExecutionOrder(), b->order_);
        });
        for (Behaviour* b : batch) {
            // One that was switched off before its Start is queued again by its next OnEnable.
            if (b->started_ || b->destroyed_ || !b->activeAndEnabled_) continue;
            // Set first because Join requires it. A behaviour created by a Start just before
            // Update is started here but not merged until the next phase, so its first per-frame
            // hook is LateUpdate.
            b->started_ = true;
            Join(b);
            b->Start();
        }
    }
}

namespace {
constexpr size_t kPrefetchAhead = 2;

bool EntryBefore(int executionOrder, uint64_t order, int otherExecutionOrder, uint64_t otherOrder) {
    return executionOrder != otherExecutionOrder ? executionOrder < otherExecutionOrder : order < otherOrder;
}
}  // namespace

void Engine::Join(Behaviour* b) {
    // Merging, starting and enabling can finish in different orders, so each of them calls Join,
    // and the last one to finish gets past this test.
    if (!b->merged_ || !b->started_ || !b->activeAndEnabled_ || b->destroyed_) return;
    // The phases it is neither on nor known to leave empty. With inPhases_ 2 and idlePhases_ 8,
    // the low four bits give 5: FixedUpdate and LateUpdate.
    const uint8_t wanted = static_cast<uint8_t>(~(b->inPhases_ | b->idlePhases_) & ((1u << kPhaseCount) - 1));
    if (!wanted) return;
    const int exec = b->ExecutionOrder();
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(wanted & (1u << p))) continue;
        PhaseList& list = phases_[p];
        auto at = std::upper_bound(list.entries.begin(), list.entries.end(), b->order_,
                                   [exec](uint64_t order, const PhaseEntry& e) {
                                       return EntryBefore(exec, order, e.executionOrder, e.order);
                                   });
        const size_t pos = static_cast<size_t>(at - list.entries.begin());
        list.entries.insert(at, PhaseEntry{exec, b->order_, b});
        // The cursor is the next index to run. With cursor 3, an insert at 1 moves the next entry
        // to 4, and without the step the current one would run twice. An insert at the cursor
        // itself runs in this pass.
        if (list.running && pos < list.cursor) ++list.cursor;   // already passed
    }
    b->inPhases_ |= wanted;
}

void Engine::Leave(Behaviour* b) {
    if (!b->inPhases_) return;
    // ExecutionOrder must return what it did at Join, or the search will not land on the entry.
    const int exec = b->ExecutionOrder();
    for (int p = 0; p < kPhaseCount; ++p) {
        if (!(b->inPhases_ & (1u << p))) continue;
        PhaseList& list = phases_[p];
        auto at = std::lower_bound(list.entries.begin(), list.entries.end(), b->order_,
                                   [exec](const PhaseEntry& e, uint64_t order) {
                                       return EntryBefore(e.executionOrder, e.order, exec, order);
                                   });
        if (at == list.entries.end() || at->behaviour != b) continue;
        const size_t pos = static_cast<size_t>(at - list.entries.begin());
        list.entries.erase(at);
        // If entry 2 removes itself while the cursor is 3, the old entry 3 slides to 2; stepping
        // back keeps it from being skipped.
        if (list.running && pos < list.cursor) --list.cursor;
    }
    b->inPhases_ = 0;
}

// Runs one hook on every ready behaviour in execution order, after merging new ones and running
// the Starts that are due.
template <class F>
void Engine::EachBehaviour(Phase phase, F&& f) {
    MergeAdded();
    RunStarts();
    // Join and the idle test take 1 << phase as the flag the base hooks set, so the two enums must
    // agree.
    static_assert(Behaviour::kFixedUpdatePhase == 1u << kFixedUpdate && Behaviour::kUpdatePhase == 1u << kUpdate &&
                  Behaviour::kLateUpdatePhase == 1u << kLateUpdate && Behaviour::kOnGUIPhase == 1u << kOnGUI);
    const uint8_t bit = static_cast<uint8_t>(1u << phase);
    PhaseList& list = phases_[phase];
    bool idleFound = false;
    list.running = true;
    for (list.cursor = 0; list.cursor < list.entries.size();) {
        // The behaviours lie all over the heap: ask for the next few ahead of their turn.
        if (list.cursor + kPrefetchAhead < list.entries.size())
            __builtin_prefetch(list.entries[list.cursor + kPrefetchAhead].behaviour);
        // The cursor moves on before the hook runs, which is the position Join and Leave adjust
        // against.
        Behaviour* b = list.entries[list.cursor++].behaviour;
        if (b->activeAndEnabled_ && b->started_ && !b->destroyed_) {
            f(b);
            // Reads the behaviour after its hook, even if the hook destroyed it: Frame frees
            // memory only after all its phases.
            idleFound |= (b->idlePhases_ & bit) != 0;
        }
    }
    list.running = false;
    // Idle entries are removed after the walk, so the cursor needs no care. Their idlePhases_ bit
    // stays set, which stops Join from adding them again.
    if (idleFound)
        std::erase_if(list.entries, [bit](const PhaseEntry& e) {
            if (!(e.behaviour->idlePhases_ & bit)) return false;
            e.behaviour->inPhases_ &= static_cast<uint8_t>(~bit);
            return true;
        });
}

void Engine::BroadcastFocus(bool focus) {
    MergeAdded();
    // Does not wait for Start: an enabled behaviour can hear of focus before it has started. Those
    // added by a hook wait in added_ and miss this broadcast.
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->activeAndEnabled_) behaviours_[i]->OnApplicationFocus(focus);
}

void Engine::BroadcastPause(bool paused) {
    MergeAdded();
    for (size_t i = 0; i < behaviours_.size(); ++i)
        if (behaviours_[i]->activeAndEnabled_) behaviours_[i]->OnApplicationPause(paused);
}

// ---- the frame ----

void Engine::Frame(int64_t realDeltaNs) {
    // A frame may have no fixed step or several; each advances the fixed clock first, so
    // FixedUpdate sees the time of its own step.
    int steps = Time::BeginFrame(realDeltaNs);
    Time::Clock& clock = Time::clock();
    for (int i = 0; i < steps; ++i) {
        clock.fixedNs += Time::kFixedStepNs;
        clock.inFixed = true;
        EachBehaviour(kFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
        for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->FixedStep();
        clock.inFixed = false;
        routines_->Resume(RoutinePhase::FixedUpdate);
    }
    if (!focusSent_) {
        focusSent_ = true;
        BroadcastFocus(true);   // the launch counts as gaining focus
    }
    for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->Input();
    EachBehaviour(kUpdate, [](Behaviour* b) { b->Update(); });
    // Routines resume between Update and LateUpdate, so LateUpdate sees what both have done.
    routines_->Resume(RoutinePhase::Frame);
    EachBehaviour(kLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->Render();
    EachBehaviour(kOnGUI, [](Behaviour* b) { b->OnGUI(); });
    for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->AfterGUI();
    routines_->Resume(RoutinePhase::EndOfFrame);
    // Removal waits until the frame's hooks and routines are done, so pointers taken during them
    // stay valid. Sweep follows the scene change to free what both steps destroyed.
    ProcessDestroys(false);
    SceneManager::ProcessPending();
    Sweep();
    routines_->Compact();
    for (size_t m = 0; m < modules_.size(); ++m) modules_[m]->EndFrame();
}

// ---- destruction ----

void Engine::Destroy(Object* obj, float delay) {
    if (!obj || !obj->alive()) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its game object");
        return;
    }
    // Due times are in game time: at 5.0 a delay of 2 is due at 7.0. A delay of zero or less falls
    // due at the end of the current frame.
    destroys_.push_back({Ref<Object>(obj), Time::timeAsDouble() + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys(bool all) {
    if (destroys_.empty()) return;
    double now = Time::timeAsDouble();
    // Most frames nothing is due yet: leave the list as it is.
    if (!all && std::none_of(destroys_.begin(), destroys_.end(), [now](const PendingDestroy& d) { return d.due <= now; }))
        return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) (all || d.due <= now ? due : later).push_back(d);
    // The list is settled before anything dies, because an OnDestroy may call Destroy again; such
    // requests wait for a later pass.
    destroys_ = std::move(later);
    for (auto& d : due) {
        Object* o = d.target.get();
        // The target may have died since it was queued, for instance with its parent.
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(c);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    auto* b = ComponentCast<Behaviour>(c);
    if (c->activeAndEnabled_) {
        c->activeAndEnabled_ = false;
        if (b) Leave(b);
        c->OnDisable();
    }
    if (b) routines_->StopOwnedBy(b);
    // OnDestroy goes only to components that had their Awake. The component is marked dead
    // afterwards, so references to it still work inside the hook.
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    c->life()->alive = false;
    sweepNeeded_ = true;
}

void Engine::DestroyNow(GameObject* go) {
    if (go->destroyed_) return;
    // Switches off the whole tree first, so its OnDisable calls come before the first OnDestroy.
    if (go->live_ && go->activeInHierarchy()) Deactivate(go);
    DestroyTree(go);
    go->transform_->DetachDestroyed();
    sweepNeeded_ = true;
}

void Engine::DestroyTree(GameObject* go) {
    // Set before any hook, so a nested DestroyNow on this object returns at once.
    go->destroyed_ = true;
    for (auto* m : modules_) m->ObjectDestroyed(go);
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroyed_) continue;
        if (auto* b = ComponentCast<Behaviour>(c)) {
            Leave(b);
            routines_->StopOwnedBy(b);
        }
        if (c->awoken_) c->OnDestroy();
        c->destroyed_ = true;
        c->life()->alive = false;
    }
    // A copy, since the hooks of a child may change the parent's list during the loop.
    auto children = go->transform_->children_;
    for (Transform* t : children) DestroyTree(t->gameObject());
    go->life()->alive = false;
}

void Engine::Sweep() {
    if (!sweepNeeded_) return;
    sweepNeeded_ = false;
    auto gone = [](const Behaviour* b) { return b->destroyed_; };
    // The lists of raw pointers are cleaned before their owners free the memory, as the tests read
    // the objects themselves. The phase lists need no pass: destruction takes behaviours off them
    // through Leave.
    std::erase_if(behaviours_, gone);
    std::erase_if(added_, gone);
    std::erase_if(pendingStarts_, gone);
    std::erase_if(batch_, [](const GameObject* g) { return g->destroyed_; });
    index_.Sweep();
    for (auto& go : objects_) {
        // A destroyed object is freed whole below, components included.
        if (go->destroyed_) continue;
        std::erase_if(go->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->destroyed_; });
}

void Engine::DestroySceneObjects() {
    // Roots are gathered first because hooks may create objects and so reallocate objects_. The
    // pointers hold, as nothing is freed before Sweep.
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (!go->destroyed_ && !go->transform_->parent() && !go->dontDestroy_) roots.push_back(go.get());
    for (GameObject* go : roots) DestroyNow(go);
    Sweep();
}

void Engine::Reset() {
    std::vector<GameObject*> roots;
    // Unlike a scene change, this takes the objects marked to outlive scenes too.
    for (auto& go : objects_)
        if (!go->destroyed_ && !go->transform_->parent()) roots.push_back(go.get());
    for (GameObject* go : roots) DestroyNow(go);
    destroys_.clear();
    Sweep();
    routines_->Clear();
    // Catches whatever the hooks above created; those objects go without hooks of their own.
    objects_.clear();
    index_.Clear();
    behaviours_.clear();
    for (auto& list : phases_) list.entries.clear();
    added_.clear();
    pendingStarts_.clear();
    batch_.clear();
    buildDepth_ = 0;
    // The next Frame will announce focus again, as at launch. Modules stay registered.
    focusSent_ = false;
    Time::Reset();
    SceneManager::Reset();
}
