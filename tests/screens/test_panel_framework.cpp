/*
 * Checks what screens share through their panel base: one instance per class, a root that can be
 * shown and hidden, and the binding of handlers to buttons. Small panel classes stand in for real
 * screens. Waking a panel sets its class's static instance, which other objects may read from
 * their Start, and which reads as null once the panel's scene is gone. The binding tests register
 * a handler, send a click through the interface and compare the recorded calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "screens/PanelBase.h"
#include "screens/ScreenLayout.h"
#include "tests/screens/ScreensTest.h"

namespace {
using Calls = std::vector<std::string>;

// A screen as the game writes one: the base step first, then its own creation work.
class TestPanel : public PanelBase<TestPanel> {
public:
    using PanelBehaviour::RegisterBtn;
    // Kept from Awake, so a test can tell that the instance was set by then and not at some later
    // point.
    bool instanceSetInAwake = false;

protected:
    void Awake() override {
        // The base step sets the instance, so it has to come before the line that reads it.
        PanelBase::Awake();
        instanceSetInAwake = Instance.get() == this;
    }
};

// A second class with its own instantiation of the base, and so its own static instance.
class OtherPanel : public PanelBase<OtherPanel> {};

// Reads a panel's Instance at its own start, as a screen reaching another screen does.
class InstanceReader : public MonoBehaviour {
public:
    // Stays null if Start finds no panel, which the test tells apart from a match.
    TestPanel* seenAtStart = nullptr;
    void Start() override { seenAtStart = PanelBase<TestPanel>::Instance; }
};

class PanelTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Static instances outlive a test, so both are cleared to keep one test's panel out of the
        // next.
        PanelBase<TestPanel>::Instance = nullptr;
        PanelBase<OtherPanel>::Instance = nullptr;
    }
    // The offset lets a test put two buttons apart, so that a click lands on just one of them.
    Button* MakeButton(const std::string& name, Vector2 offset = {0, 0}) {
        return ScreenLayout::AddButton(name, ui, name, ScreenLayout::Centre, offset, {160, 60});
    }
};

// ---- the per-class instance ----

TEST_F(PanelTest, TheInstanceIsSetWhenThePanelWakesAndTheLastCreatedWins) {
    // Adding the component wakes it at once, so the instance can be read without a step.
    auto* first = GameObject::Create("PauseView")->AddComponent<TestPanel>();
    EXPECT_EQ(PanelBase<TestPanel>::Instance.get(), first);
    EXPECT_TRUE(first->instanceSetInAwake);

    auto* second = GameObject::Create("PauseView")->AddComponent<TestPanel>();
    EXPECT_EQ(PanelBase<TestPanel>::Instance.get(), second);
    EXPECT_EQ(PanelBase<OtherPanel>::Instance.get(), nullptr) << "each panel class has its own instance";
}

TEST_F(PanelTest, AnotherObjectOfTheSceneSeesTheInstanceFromItsStart) {
    // Built as a scene: the reader comes first, so it wakes before the panel exists.
    SceneManager::RegisterScene("PanelScene", [] {
        GameObject::Create("Reader")->AddComponent<InstanceReader>();
        GameObject::Create("Panel")->AddComponent<TestPanel>();
    });
    SceneManager::LoadSceneNow("PanelScene");
    // Start runs in this step, after the loader has made both objects. That is why the reader
    // finds a panel created after it; reading in Awake would have been too early.
    driver.Step();
    auto* reader = FindObjectOfType<InstanceReader>();
    ASSERT_NE(reader, nullptr);
    // Checked separately, because two null pointers would also pass the comparison below.
    EXPECT_NE(reader->seenAtStart, nullptr);
    EXPECT_EQ(reader->seenAtStart, FindObjectOfType<TestPanel>());
}

TEST_F(PanelTest, TheInstanceEndsWithTheSceneThatHeldThePanel) {
    SceneManager::RegisterScene("WithPanel", [] { GameObject::Create("Panel")->AddComponent<TestPanel>(); });
    SceneManager::RegisterScene("Empty", [] {});
    SceneManager::LoadSceneNow("WithPanel");
    ASSERT_NE(PanelBase<TestPanel>::Instance.get(), nullptr);

    // This load takes effect during the next step, while LoadSceneNow above is done when it
    // returns.
    SceneManager::LoadScene("Empty");
    driver.Step();
    EXPECT_EQ(PanelBase<TestPanel>::Instance.get(), nullptr);

    SceneManager::LoadScene("WithPanel");   // entered again: the new scene's panel
    driver.Step();
    EXPECT_EQ(PanelBase<TestPanel>::Instance.get(), FindObjectOfType<TestPanel>());
}

// ---- showing and hiding ----

TEST_F(PanelTest, ShowAndHideSwitchTheRootOnly) {
    auto* panel = GameObject::Create("Panel")->AddComponent<TestPanel>();
    RectTransform* root = ScreenLayout::CreateGroup("UIRoot", ui);
    panel->UIRoot = root->gameObject();

    panel->HidePanel();
    EXPECT_FALSE(root->gameObject()->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    panel->ShowPanel();
    EXPECT_TRUE(root->gameObject()->activeSelf());

    // There is nothing to compare here: the test passes if both calls return without touching the
    // missing root.
    panel->UIRoot = nullptr;   // a panel whose root is gone does nothing
    panel->ShowPanel();
    panel->HidePanel();
}

// ---- button binding ----

struct BindCase {
    const char* name;
    // Registers on `btn` a handler that describes what it was given.
    std::function<void(Button* btn, GameObject* fixed, Calls& calls)> bind;
    std::string expected;   // "$button" and "$fixed" stand for the objects' names
};

// GoogleTest finds this by the type's namespace and prints the name when a case fails. A
// std::function has no readable form of its own.
void PrintTo(const BindCase& c, std::ostream* os) { *os << c.name; }

class RegisterBtnTable : public PanelTest, public ::testing::WithParamInterface<BindCase> {};

TEST_P(RegisterBtnTable, AClickCallsTheHandlerWithItsArgument) {
    const BindCase& c = GetParam();
    Button* btn = MakeButton("btnPlay");
    GameObject* fixed = GameObject::Create("Car3");
    Calls calls;
    c.bind(btn, fixed, calls);
    EXPECT_TRUE(calls.empty()) << "nothing runs before the click";

    ClickOn(btn->gameObject());

    std::string expected = c.expected;
    // The placeholders are replaced here because the table is built before either object exists.
    if (expected == "$button") expected = btn->gameObject()->name;
    if (expected == "$fixed") expected = fixed->name;
    // Comparing the whole list also catches a handler that ran twice.
    EXPECT_EQ(calls, Calls{expected});
}

INSTANTIATE_TEST_SUITE_P(
    Overloads, RegisterBtnTable,
    ::testing::Values(
        BindCase{"Null",
                 [](Button* b, GameObject*, Calls& calls) { TestPanel::RegisterBtn(b, [&] { calls.push_back("()"); }); },
                 "()"},
        BindCase{"Name",
                 [](Button* b, GameObject*, Calls& calls) {
                     TestPanel::RegisterBtn(b, [&](const std::string& n) { calls.push_back(n); });
                 },
                 "$button"},
        BindCase{"Num",
                 [](Button* b, GameObject*, Calls& calls) {
                     // The number is given at registration and handed to the handler on the click.
                     // The type of the handler's parameter has to match the kind of value bound.
                     TestPanel::RegisterBtn(b, [&](int32_t n) { calls.push_back(std::to_string(n)); }, 7);
                 },
                 "7"},
        BindCase{"Bool",
                 [](Button* b, GameObject*, Calls& calls) {
                     TestPanel::RegisterBtn(b, [&](bool v) { calls.push_back(v ? "true" : "false"); }, false);
                 },
                 "false"},
        BindCase{"Button",
                 [](Button* b, GameObject*, Calls& calls) {
                     // The pointer is captured by copy because it is a parameter of the outer
                     // function, which has returned by the time of the click. The list belongs to
                     // the test and is still alive, so a reference to it will do.
                     TestPanel::RegisterBtn(b, [&, b](Button* got) { calls.push_back(got == b ? got->gameObject()->name : "other"); });
                 },
                 "$button"},
        BindCase{"GameObj",
                 [](Button* b, GameObject* fixed, Calls& calls) {
                     TestPanel::RegisterBtn(b, [&](GameObject* go) { calls.push_back(go ? go->name : "null"); },
                                            fixed);
                 },
                 "$fixed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, TwoHandlersOnOneButtonRunInRegistrationOrderAfterTheButtonsOwn) {
    Button* btn = MakeButton("btnResume");
    Calls calls;
    // Added straight to the button's event before any binding, as a listener that came with the
    // scene would be. Binding must add to it and not replace it.
    btn->onClick.AddListener([&] { calls.push_back("scene"); });
    TestPanel::RegisterBtn(btn, [&] { calls.push_back("first"); });
    TestPanel::RegisterBtn(btn, [&](int32_t n) { calls.push_back("second " + std::to_string(n)); }, 2);

    ClickOn(btn->gameObject());
    EXPECT_EQ(calls, (Calls{"scene", "first", "second 2"}));
}

TEST_F(PanelTest, ANameHandlerReadsTheNameAtClickTime) {
    Button* btn = MakeButton("btnBrakeA");
    Calls calls;
    TestPanel::RegisterBtn(btn, [&](const std::string& n) { calls.push_back(n); });
    // Renamed after the binding: a name copied at registration would give the old text.
    btn->gameObject()->name = "btnBrakeA1";
    ClickOn(btn->gameObject());
    EXPECT_EQ(calls, Calls{"btnBrakeA1"});
}

TEST_F(PanelTest, AFixedObjectDestroyedBeforeTheClickArrivesAsNull) {
    Button* btn = MakeButton("btnBuy");
    GameObject* offer = GameObject::Create("Offer");
    Calls calls;
    TestPanel::RegisterBtn(btn, [&](GameObject* go) { calls.push_back(go ? go->name : "null"); }, offer);
    Destroy(offer);
    // The destruction takes effect in this step. The handler still runs on the click, so it has to
    // check for null before using the object.
    driver.Step();
    ClickOn(btn->gameObject());
    EXPECT_EQ(calls, Calls{"null"});
}

TEST_F(PanelTest, AClickOnAnotherButtonDoesNotReachTheHandler) {
    // The buttons are 160 wide with 400 between their offsets, so they do not overlap and each
    // click has one target.
    Button* bound = MakeButton("btnMenu", {-200, 0});
    Button* other = MakeButton("btnRate", {200, 0});
    Calls calls;
    TestPanel::RegisterBtn(bound, [&] { calls.push_back("menu"); });
    ClickOn(other->gameObject());
    EXPECT_TRUE(calls.empty());
    ClickOn(bound->gameObject());
    EXPECT_EQ(calls, Calls{"menu"});
}

}  // namespace
