// `rushlane ui` scripts: what a line may say, which files are read at all, and the steps
// played on a small screen as a finger and a keyboard would.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/UiScript.h"
#include "app/UiStepPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTest.h"

namespace fs = std::filesystem;

namespace {
// ---- parsing ----

TEST(UiScriptParse, EveryActionWithItsOptionsReads) {
    std::string error;
    auto steps = UiScript::Parse(
        "{\"tap\": \"Menu/btnPlay\", \"timeout\": 2}\n"
        "\n"
        "{\"wait\": 1.5, \"optional\": false}\n"
        "{\"until_scene\": \"Garage\"}\n"
        "{\"drag\": \"CarView\", \"dx\": -120, \"optional\": true}\n"
        "{\"key\": \"Escape\", \"hold\": 0.5}\n",
        "s.jsonl", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 5u);
    const UiStep& tap = (*steps)[0];
    EXPECT_EQ(tap.kind, UiStep::Kind::Tap);
    EXPECT_EQ(tap.target, "Menu/btnPlay");
    // `seconds` is one field with a meaning set by the kind of step: the time-out of a tap or a
    // scene wait, the length of a wait, and how long a key is held.
    EXPECT_EQ(tap.seconds, 2);
    EXPECT_EQ((*steps)[1].line, 3) << "blank lines count in the numbering";
    // This line gives no timeout, so the parser must fill in the scene default itself instead of
    // leaving zero.
    EXPECT_EQ((*steps)[2].seconds, UiScript::kDefaultSceneTimeout);
    EXPECT_EQ((*steps)[3].dx, -120);
    EXPECT_EQ((*steps)[3].dy, 0);
    EXPECT_TRUE((*steps)[3].optional);
    EXPECT_EQ((*steps)[4].key, KeyCode::Escape);
    EXPECT_EQ((*steps)[4].seconds, 0.5);
}

TEST(UiScriptParse, ABadLineIsRefusedWithItsNumberAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* says;
    };
    // Both parts of a case matter: the line has one thing wrong, and the message must name it. The
    // nested "k" case shows that duplicate keys are looked for inside inner objects too, not just
    // at the top level.
    const Case cases[] = {
        {"{\"tap\": \"a\"", "not a JSON object"},
        {"[\"tap\", \"a\"]", "not a JSON object"},
        {"{\"tap\": \"a\", \"tap\": \"b\"}", "\"tap\" is given twice"},
        {"{\"drag\": \"a\", \"dx\": 1, \"extra\": {\"k\": 1, \"k\": 2}}", "\"k\" is given twice"},
        {"{\"tap\": \"a\", \"wait\": 1}", "one action a line"},
        {"{\"optional\": true}", "no action"},
        {"{\"tap\": 3}", "\"tap\" must be a name"},
        {"{\"tap\": \"a//b\"}", "not a widget name"},
        {"{\"tap\": \"/a\"}", "not a widget name"},
        {"{\"tap\": \"a\", \"dx\": 4}", "unknown key \"dx\" for tap"},
        {"{\"wait\": -1}", "\"wait\" must be a number of seconds"},
        {"{\"wait\": 1e9}", "\"wait\" must be a number of seconds"},
        {"{\"until_scene\": \"Play0\", \"timeout\": \"long\"}", "\"timeout\" must be a number of seconds"},
        {"{\"drag\": \"a\"}", "a drag needs \"dx\" or \"dy\""},
        {"{\"drag\": \"a\", \"dy\": 1e6}", "\"dy\" must be a number of pixels"},
        {"{\"key\": \"Enterr\"}", "unknown key \"Enterr\""},
        {"{\"key\": \"Return\", \"optional\": 1}", "\"optional\" must be true or false"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::string text = std::string("{\"wait\": 0}\n") + c.line + "\n{\"wait\": 0}\n";
        EXPECT_FALSE(UiScript::Parse(text, "s.jsonl", error)) << c.line;
        // `rfind` with position 0 can match at the very start only, which makes this a "starts
        // with" check; the next check lets the wording stand anywhere in the message.
        EXPECT_EQ(error.rfind("s.jsonl:2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    }
}

// ---- which files are read ----

class ScriptFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "rushlane-script-XXXXXX").string();
        // `mkdtemp` writes the real name over the X characters in place, so `pattern` holds the
        // created folder only after this call and is copied into `dir` afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ScriptFileTest, AScriptIsARegularFileWithinItsCap) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path big = dir / "big.jsonl";
    // The comma expression first creates an empty file through a temporary stream, then yields its
    // path to `resize_file`, which fails on a file that does not exist. One byte over the cap is
    // the smallest size that must be refused.
    fs::resize_file((std::ofstream(big), big), UiScript::kMaxBytes + 1);
    const fs::path fine = dir / "fine.jsonl";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the script is loaded.
    std::ofstream(fine) << "{\"wait\": 1}\n";
    struct Case {
        fs::path path;
        const char* says;   // empty: read
    };
    const Case cases[] = {
        {fifo, "is not a regular file"},        // would block a plain open
        {"/dev/zero", "is not a regular file"},  // would never end
        {dir, "is a directory"},
        {big, "is larger than"},
        {dir / "missing.jsonl", "cannot open"},
        {fine, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto steps = UiScript::Load(c.path.string(), error);
        if (*c.says == '\0') {
            ASSERT_TRUE(steps) << error;
            EXPECT_EQ(steps->size(), 1u);
        } else {
            EXPECT_FALSE(steps) << c.path;
            // Whatever the reason, the message opens with the same words and the path as it was
            // given, so a player of scripts can tell which file was meant.
            EXPECT_EQ(error.rfind("cannot read the script file '" + c.path.string() + "': ", 0), 0u) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << c.path << " -> " << error;
        }
    }
}

// ---- playing steps ----

class UiStepTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // Makes a 100 by 40 button, placed straight on the canvas unless a parent is given. A click
    // records the bare name and not the path, so two buttons called "ok" look alike in `clicks`
    // and only the "received" path tells them apart.
    Button* Add(const std::string& name, Vector2 offset, Transform* parent = nullptr) {
        Button* b = DefaultControls::CreateButton(name, parent ? parent : canvas->transform(), name, {100, 40});
        b->GetComponent<RectTransform>()->anchoredPosition(offset);
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Parses exactly one line and plays it with a new step player on the fixture's driver.
    // Whatever carries over from one call to the next, such as the selected widget or a running
    // countdown, therefore lives in the scene and not in the player.
    nlohmann::ordered_json Play(const std::string& line) {
        std::string error;
        auto steps = UiScript::Parse(line, "t", error);
        EXPECT_TRUE(steps && steps->size() == 1) << error;
        return UiStepPlayer(driver).Play(steps->front());
    }
    Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiStepTest, ATapClicksTheNamedWidgetThroughTheEventSystem) {
    RectTransform* a = DefaultControls::CreateObject("PanelA", canvas->transform());
    RectTransform* b = DefaultControls::CreateObject("PanelB", canvas->transform());
    Add("ok", {-150, 0}, DefaultControls::CreateObject("Row", a->transform())->transform());
    // This "ok" hangs under the later panel, which is drawn over the earlier one; that is why the
    // bare name "ok" is expected to resolve here and not to the one in PanelA.
    Add("ok", {150, 0}, b->transform());
    Add("hidden", {0, 100})->gameObject()->SetActive(false);
    Add("offScreen", {900, 0});
    struct Case {
        const char* tap;
        bool found;
        const char* received;   // null: nothing
        const char* clicked;
    };
    // The last part of a name is the widget and the parts before it are ancestors in order, with
    // gaps allowed: "Canvas/Row/ok" skips PanelA and still matches, while "PanelB/Row/ok" fails
    // because Row is not under PanelB.
    const Case cases[] = {
        {"PanelA/ok", true, "Canvas/PanelA/Row/ok", "ok"},   // an ancestor, any depth above
        {"PanelB/ok", true, "Canvas/PanelB/ok", "ok"},
        {"ok", true, "Canvas/PanelB/ok", "ok"},              // of two, the topmost
        {"Canvas/Row/ok", true, "Canvas/PanelA/Row/ok", "ok"},
        {"PanelB/Row/ok", false, nullptr, nullptr},
        {"hidden", false, nullptr, nullptr},
        {"offScreen", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // All cases share one scene, so the clicks of the case before must go first.
        clicks.clear();
        const auto line = Play(std::string("{\"tap\": \"") + c.tap + "\"}");
        EXPECT_EQ(line["found"], c.found) << c.tap;
        // When nothing was hit the expected value is a JSON null, which is what a default-built
        // `ordered_json` is, and not an empty string.
        EXPECT_EQ(line["received"], c.received ? nlohmann::ordered_json(c.received) : nlohmann::ordered_json()) << c.tap;
        EXPECT_EQ(clicks, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{}) << c.tap;
    }
}

TEST_F(UiStepTest, ACoveredWidgetIsNotReachedTheTapGoesToWhatIsOnTop) {
    Add("buy", {0, 0});
    Canvas* dialog = MakeCanvas(5, "Dialog");
    // The box starts with an empty rectangle and gets its size from being stretched over the
    // dialog's canvas, so it covers the button wherever that lies.
    DefaultControls::Stretch(MakeBox("Dim", dialog->transform(), {})->rectTransform());
    const auto line = Play("{\"tap\": \"buy\"}");
    // "found" and "received" answer different questions: whether the named widget is on the
    // screen, and which object the pointer actually hit. A covered widget gives true for the first
    // and the cover's path for the second.
    EXPECT_EQ(line["found"], true) << "it is there, on the screen";
    EXPECT_EQ(line["received"], "Dialog/Dim");
    EXPECT_TRUE(clicks.empty());
}

// Shows its target after a number of frames.
struct Reveal : Behaviour {
    int framesLeft = 0;
    Ref<GameObject> target;
    void Update() override {
        // Fires in the one frame where the count reaches exactly zero; later frames go negative
        // and do nothing. A count left at its default of 0 drops to -1 at once and never fires.
        if (--framesLeft == 0 && target) target->SetActive(true);
    }
};

TEST_F(UiStepTest, ATapWaitsUpToItsTimeOutForTheWidgetToAppear) {
    Button* late = Add("late", {0, 0});
    late->gameObject()->SetActive(false);
    // The countdown sits on the canvas, which stays active, because the button it has to wake is
    // switched off.
    auto* reveal = canvas->gameObject()->AddComponent<Reveal>();
    reveal->target = late->gameObject();
    reveal->framesLeft = 40;
    EXPECT_EQ(Play("{\"tap\": \"late\", \"timeout\": 0.5}")["found"], false) << "30 frames are not enough";
    // The countdown goes on from the first tap: about 30 of its 40 frames are used up, so the
    // button appears some 10 frames into this wait, well within its second.
    EXPECT_EQ(Play("{\"tap\": \"late\", \"timeout\": 1}")["found"], true);
    EXPECT_EQ(clicks, std::vector<std::string>{"late"});
}

TEST_F(UiStepTest, ADragMovesTheFingerOverFramesAndKeysGoThroughTheInputModule) {
    Image* knob = MakeBox("Knob", canvas->transform(), {377, 220, 100, 40});
    EventTrace trace;
    trace.Attach(knob->gameObject());
    Vector2 last;
    int drags = 0;
    knob->GetComponent<PointerListener>()->onDrag = [&](PointerEventData& e) {
        ++drags;
        last = e.position;
    };
    const auto drag = Play("{\"drag\": \"Knob\", \"dx\": 100, \"dy\": -30}");
    EXPECT_EQ(drag["received"], "Canvas/Knob");
    EXPECT_GE(drags, 5) << "in steps, not one jump";
    // The finger starts at the box's centre, (377 + 50, 220 + 20) = (427, 240), and the drag adds
    // (100, -30), which gives (527, 210). The last step must land exactly there, without rounding
    // left over from the steps between.
    EXPECT_EQ(last, (Vector2{527, 210}));
    EXPECT_EQ(trace.Count("up"), 1);

    // Both buttons stand at the same height, so the right arrow has a plain neighbour to move to.
    Add("left", {-100, -150});
    Add("right", {100, -150});
    EXPECT_EQ(Play("{\"key\": \"RightArrow\"}")["selected"], "Canvas/left") << "the first key only selects";
    EXPECT_EQ(Play("{\"key\": \"RightArrow\"}")["selected"], "Canvas/right");
    Play("{\"key\": \"Return\"}");
    // Return clicks the selected button. That "right" is the sole entry also shows that selecting
    // with the arrows clicked nothing.
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
}
}  // namespace
