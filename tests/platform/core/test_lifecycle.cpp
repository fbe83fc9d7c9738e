/*
 * Runs the engine frame by frame and checks when behaviours receive their hooks, in which order,
 * and what switching, reparenting, destroying and scene loads do to them. Probe writes each hook
 * as "label.Hook" into the CallLog owned by the fixture, reached through g_log. Tests build
 * objects directly or from a Template, advance time with driver, then compare the log's order or
 * counts. Waking is logged inside the call that creates or activates an object, while Start and
 * the update phases need a driver step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "tests/support/EngineFixture.h"

namespace {
// Not owned. The fixture points it at its own log before a test body creates a Probe, so the hooks
// write without a null check.
CallLog* g_log = nullptr;

// Records every hook under its label.
class Probe : public Behaviour {
public:
    // Labels must differ within a test when entries are to be told apart. Behaviours with a lower
    // order run earlier in a phase, and 0 is the usual place.
    explicit Probe(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { g_log->Add(label_ + ".Awake"); }
    void OnEnable() override { g_log->Add(label_ + ".OnEnable"); }
    void Start() override { g_log->Add(label_ + ".Start"); }
    void FixedUpdate() override { g_log->Add(label_ + ".FixedUpdate"); }
    void Update() override { g_log->Add(label_ + ".Update"); }
    void LateUpdate() override { g_log->Add(label_ + ".LateUpdate"); }
    void OnDisable() override { g_log->Add(label_ + ".OnDisable"); }
    void OnDestroy() override { g_log->Add(label_ + ".OnDestroy"); }

private:
    std::string label_;
    int order_;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
    }
    CallLog log;
};

TEST_F(LifecycleTest, AddComponentWakesAtOnceAndStartsBeforeTheFirstFixedUpdate) {
    auto* go = GameObject::Create("car");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    driver.Step();   // 60 fps: the first frame already has no fixed step due, so run two
    driver.Step();
    int start = log.IndexOf("a.Start");
    // A missing Start would give a negative index, which would pass both comparisons below.
    ASSERT_GE(start, 0);
    EXPECT_LT(start, log.IndexOf("a.FixedUpdate"));
    EXPECT_LT(start, log.IndexOf("a.Update"));
    EXPECT_EQ(log.Count("a.Start"), 1);
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorStartsUntilEnabled) {
    Template t{"thing", [] {
                   auto* go = GameObject::Create("thing");
                   // Switched off while the template is still being built. Waking waits until the
                   // build function has returned, so the copy logs Awake alone; a component added
                   // outside a template would have logged OnEnable already.
                   go->AddComponent<Probe>("p")->enabled(false);
                   return go;
               }};
    GameObject* go = Instantiate(t);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"p.Awake"}));
    driver.Step(3);
    EXPECT_EQ(log.Count("p.Start"), 0);
    EXPECT_EQ(log.Count("p.Update"), 0);
    go->GetComponent<Probe>()->enabled(true);   // OnEnable runs inside the setter
    EXPECT_EQ(log.calls.back(), "p.OnEnable");
    // Start was held back during the three disabled frames and comes with the first frame after
    // enabling. Awake is not repeated.
    driver.Step();
    EXPECT_EQ(log.Count("p.Start"), 1);
    EXPECT_EQ(log.Count("p.Awake"), 1);
}

TEST_F(LifecycleTest, InactiveCopyWakesOnlyWhenActivatedAndStopsUpdatingWhenDeactivated) {
    Template t{"pooled", [] {
                   auto* go = GameObject::Create("pooled");
                   go->SetActive(false);
                   auto* child = GameObject::Create("wheel");
                   child->transform()->SetParent(go->transform());
                   // The child gets its Probe before the root does, yet the root wakes first:
                   // waking follows the hierarchy, not the order in which components were added.
                   child->AddComponent<Probe>("child");
                   go->AddComponent<Probe>("root");
                   return go;
               }};
    GameObject* go = Instantiate(t);
    EXPECT_FALSE(go->activeSelf());   // the copy keeps the template's state
    driver.Step(2);
    EXPECT_TRUE(log.calls.empty());
    go->SetActive(true);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    driver.Step();
    go->SetActive(false);
    EXPECT_EQ(log.Count("root.OnDisable"), 1);
    EXPECT_EQ(log.Count("child.OnDisable"), 1);
    // The count is taken after deactivation, so three further frames must leave it unchanged.
    int updates = log.Count("root.Update");
    driver.Step(3);
    EXPECT_EQ(log.Count("root.Update"), updates);
    go->SetActive(true);   // a second activation does not wake again
    EXPECT_EQ(log.Count("root.Awake"), 1);
    EXPECT_EQ(log.Count("root.OnEnable"), 2);
}

// Runs a callback from its Awake.
class OnAwake : public Behaviour {
public:
    explicit OnAwake(std::function<void()> f) : f_(std::move(f)) {}
    void Awake() override { f_(); }

private:
    std::function<void()> f_;
};

TEST_F(LifecycleTest, ACopyMadeInsideAnotherCopysAwakeWakesAtOnceUnderIt) {
    Template inner{"inner", [] {
                       auto* go = GameObject::Create("inner");
                       go->AddComponent<Probe>("inner");
                       return go;
                   }};
    Template outer{"outer", [&inner] {
                       auto* root = GameObject::Create("root");
                       auto* child = GameObject::Create("child");
                       child->transform()->SetParent(root->transform());
                       child->AddComponent<Probe>("child");
                       // The callback runs after the build function has returned, so root is
                       // captured by value; a reference to that local would dangle. The inner
                       // template outlives the Instantiate call and can be captured by reference.
                       root->AddComponent<OnAwake>([&inner, root] {
                           g_log->Add("root.Awake");
                           Instantiate(inner, root->transform());   // under an object of the outer build
                           g_log->Add("root.Awake done");
                       });
                       return root;
                   }};
    Instantiate(outer);
    // The inner copy wakes completely within the root's Awake, between its two log entries,
    // although the outer copy's own child is still waiting for its turn.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"root.Awake", "inner.Awake", "inner.OnEnable", "root.Awake done",
                                                   "child.Awake", "child.OnEnable"}));
}

// activeInHierarchy is remembered: every switch and every new parent anywhere above must
// be seen at the next read.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEverySwitchAndNewParentAbove) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    GameObject* other = GameObject::Create("other");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    struct Step {
        std::function<void()> change;
        bool leafActive;
    };
    // The steps build on each other. The empty first one reads the value once, so that later ones
    // would expose a stale remembered answer. Moving mid under the inactive other turns leaf off
    // without touching leaf, and detaching mid turns it on again.
    const Step steps[] = {
        {[] {}, true},
        {[&] { root->SetActive(false); }, false},
        {[&] { root->SetActive(true); }, true},
        {[&] { other->SetActive(false); }, true},
        {[&] { mid->transform()->SetParent(other->transform()); }, false},
        {[&] { mid->transform()->SetParent(nullptr); }, true},
        {[&] { leaf->SetActive(false); }, false},
        {[&] { leaf->SetActive(true); }, true},
        {[&] { leaf->transform()->SetParent(other->transform()); }, false},
        {[&] { other->SetActive(true); }, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change();
        EXPECT_EQ(leaf->activeInHierarchy(), steps[i].leafActive) << "step " << i;
        // Root never gets a parent, so its state in the hierarchy must equal its own switch
        // whatever happens to the others.
        EXPECT_EQ(root->activeInHierarchy(), root->activeSelf()) << "step " << i;
    }
}

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStart) {
    SceneManager::RegisterScene("Probe", [] {
        for (const char* n : {"x", "y", "z"}) GameObject::Create(n)->AddComponent<Probe>(n);
    });
    SceneManager::LoadSceneNow("Probe");
    driver.Step();
    // Comparing the latest wake with the earliest Start covers every pairing of the three objects
    // at once.
    int lastWake = std::max({log.IndexOf("x.OnEnable"), log.IndexOf("y.OnEnable"), log.IndexOf("z.OnEnable")});
    int firstStart = std::min({log.IndexOf("x.Start"), log.IndexOf("y.Start"), log.IndexOf("z.Start")});
    // If one Start were missing, its negative index would become the minimum, and this check stops
    // the test there.
    ASSERT_GE(firstStart, 0);
    EXPECT_LT(lastWake, firstStart);
    EXPECT_EQ(SceneManager::activeSceneName(), "Probe");
}

// Created as b, late, first, c with orders 0, 10, -100, 0. Sorting by order puts first ahead and
// late at the end, while b and c tie and keep their creation order.
TEST_F(LifecycleTest, PhaseRunsByExecutionOrderThenCreationOrder) {
    GameObject::Create("b")->AddComponent<Probe>("b");
    GameObject::Create("late")->AddComponent<Probe>("late", 10);
    GameObject::Create("first")->AddComponent<Probe>("first", -100);
    GameObject::Create("c")->AddComponent<Probe>("c");
    driver.Step();
    std::vector<std::string> updates;
    for (auto& c : log.calls)
        if (c.ends_with(".Update")) updates.push_back(c);
    EXPECT_EQ(updates, (std::vector<std::string>{"first.Update", "b.Update", "c.Update", "late.Update"}));
}

// Runs `act` from its Update when armed, after logging the call.
class Switcher : public Probe {
public:
    using Probe::Probe;
    std::function<void()> act;
    void Update() override {
        Probe::Update();
        // The action is taken out before it is called, so it runs once and not again in later
        // frames, even when it switches its own behaviour off.
        if (auto a = std::exchange(act, nullptr)) a();
    }
};

// Updates see each behaviour's state at the moment its turn comes, whoever switched it.
TEST_F(LifecycleTest, SwitchingBehavioursDuringAPhaseTakesEffectAtTheirTurn) {
    auto* a = GameObject::Create("a")->AddComponent<Switcher>("a");
    auto* b = GameObject::Create("b")->AddComponent<Switcher>("b");
    auto* c = GameObject::Create("c")->AddComponent<Switcher>("c");
    auto* d = GameObject::Create("d")->AddComponent<Switcher>("d");
    // Gets the first frame, with its Start calls, out of the way before the switching begins.
    driver.Step();
    // Returns the labels of one frame's updates as a string, such as "abd". Only the first
    // character of an entry is kept, so the labels here must be single letters. Clearing the log
    // first keeps earlier frames out.
    auto updatesOfNextFrame = [&] {
        log.calls.clear();
        driver.Step();
        std::string seen;
        for (auto& call : log.calls)
            if (call.ends_with(".Update")) seen += call.front();
        return seen;
    };
    b->act = [&] { c->enabled(false); };   // a later one, switched off before its turn
    EXPECT_EQ(updatesOfNextFrame(), "abd");
    b->act = [&] { c->enabled(true); };   // and on again: still ahead, so it runs
    EXPECT_EQ(updatesOfNextFrame(), "abcd");
    b->act = [&] { b->enabled(false); };   // switching itself off skips nobody
    EXPECT_EQ(updatesOfNextFrame(), "abcd");
    // Here b is off from the step before. By the time d runs, b's turn has passed, so this frame
    // shows "acd" and the following one "abcd".
    d->act = [&] { b->enabled(true); };   // an earlier one, back on after its turn: next frame
    EXPECT_EQ(updatesOfNextFrame(), "acd");
    EXPECT_EQ(updatesOfNextFrame(), "abcd");
    // Switching off the object and switching off the component have the same effect on behaviours
    // whose turn is still to come.
    a->act = [&] { c->gameObject()->SetActive(false); d->enabled(false); };
    EXPECT_EQ(updatesOfNextFrame(), "ab");
    a->act = [&] { c->gameObject()->SetActive(true); d->enabled(true); };
    EXPECT_EQ(updatesOfNextFrame(), "abcd");
}

// A behaviour with only some hooks keeps getting those, also after a pause.
TEST_F(LifecycleTest, BehaviourWithOnlyOneHookKeepsItAcrossDisabling) {
    class LateOnly : public Behaviour {
    public:
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    auto* only = GameObject::Create("only")->AddComponent<LateOnly>();
    driver.Step(3);
    EXPECT_EQ(only->late, 3);
    only->enabled(false);
    driver.Step(2);
    only->gameObject()->SetActive(false);
    // Enabling the component under an inactive object must not bring its hook back yet; that waits
    // for the object's activation. The count goes 3 + 0 + 0 + 2 = 5.
    only->enabled(true);
    driver.Step();
    only->gameObject()->SetActive(true);
    driver.Step(2);
    EXPECT_EQ(only->late, 5);
}

TEST_F(LifecycleTest, FramePhasesRunInOrder) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    log.calls.clear();
    driver.Step(2);   // 2/60 s: one fixed step is due in the second frame
    // Keeps what follows the first LateUpdate, which is the second frame alone. The + 1 steps past
    // that entry itself.
    std::vector<std::string> second(log.calls.begin() + log.IndexOf("a.LateUpdate") + 1, log.calls.end());
    EXPECT_EQ(second, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
    auto* go = GameObject::Create("victim");
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(go->transform());
    go->AddComponent<Probe>("v");
    // These handles are read after the objects are gone, where a plain pointer could not be used.
    // The child's handle shows that destroying the parent takes its children too.
    Ref<GameObject> ref = go;
    Ref<Transform> childRef = child->transform();
    driver.Step();
    Destroy(go);
    EXPECT_TRUE(ref);   // still there until the frame ends
    driver.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_LT(log.IndexOf("v.OnDisable"), log.IndexOf("v.OnDestroy"));
    // The victim and its child were the only objects, so a count above zero would mean that one
    // was left behind.
    EXPECT_EQ(Engine::Get().liveObjectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> ref = GameObject::Create("later");
    Destroy(ref.get(), 0.5f);
    // The two runs stop at 0.4 and 0.6 s, on either side of the 0.5 s delay, so the result does
    // not hang on how frames fall at the exact moment.
    driver.RunFor(0.4);
    EXPECT_TRUE(ref);
    driver.RunFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindingObjectsByNameTagAndType) {
    auto* a = GameObject::Create("Player");
    a->tag = "Player";
    a->AddComponent<Probe>("p");
    auto* hidden = GameObject::Create("Hidden");
    hidden->tag = "AI";
    hidden->SetActive(false);
    auto* body = GameObject::Create("Body");
    body->transform()->SetParent(a->transform());
    auto* light = GameObject::Create("Light");
    light->transform()->SetParent(body->transform());
    // The light is inactive but hangs below active parents. Searching from a transform by relative
    // path still reaches it, unlike the global searches by name and tag, which pass over the
    // hidden object.
    light->SetActive(false);

    EXPECT_EQ(GameObject::Find("Player"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);   // inactive objects are not found by name
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(GameObject::FindWithTag("AI"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), a->GetComponent<Probe>());
    EXPECT_EQ(a->transform()->Find("Body/Light"), light->transform());   // inactive children by path
    EXPECT_EQ(GameObject::Find("Player/Body"), body);
    // The search begins with the object itself, so its own transform is returned before that of a
    // child.
    EXPECT_EQ(a->GetComponentInChildren<Transform>(), a->transform());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveASceneLoad) {
    SceneManager::RegisterScene("A", [] { GameObject::Create("fromA"); });
    SceneManager::RegisterScene("B", [] { GameObject::Create("fromB"); });
    SceneManager::LoadSceneNow("A");
    auto* keeper = GameObject::Create("context");
    auto* kid = GameObject::Create("kid");
    kid->transform()->SetParent(keeper->transform());
    // Only the parent is marked; the child survives because it hangs below it, as the
    // "context/kid" lookup confirms.
    DontDestroyOnLoad(keeper);
    Ref<GameObject> fromA = GameObject::Find("fromA");
    // Unlike LoadSceneNow, this only requests the change. The old scene's object must outlive the
    // call, and the next step carries out the switch.
    SceneManager::LoadScene("B");
    EXPECT_TRUE(fromA);   // takes effect at the end of the frame
    driver.Step();
    EXPECT_FALSE(fromA);
    EXPECT_NE(GameObject::Find("context"), nullptr);
    EXPECT_NE(GameObject::Find("context/kid"), nullptr);
    EXPECT_NE(GameObject::Find("fromB"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "B");
}
}  // namespace
