/*
 * Drives the pause screen of a run: freezing and resuming, the countdown between them, the
 * settings page, key control, focus changes, tips, and leaving for another scene. Pausing sets the
 * global time scale to 0, hides the driving controls and disables the audio sources, and resuming
 * undoes all three. The panel is shown separately from the freeze, and its resume button goes
 * through a two-second countdown whose callback does the actual resuming. Because the run is
 * frozen meanwhile, the countdown and the delay on quitting are measured in real time, and the
 * tests step frames at 60 a second to follow them. A second fixture loads a registered run scene,
 * so that restart and quit really change scenes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/input/InputSystem.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/LoadingView.h"
#include "screens/run/PauseAni.h"
#include "screens/run/PauseViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "tests/screens/ScreensTest.h"

namespace {
// The pause screen and the controls of a run scene, over a run controller that GameMgr
// hands out, frozen or running as a test sets it.
class PauseTest : public ScreensTest {
protected:
    // The manager and its run controller exist before the presenters are built, and one frame
    // passes before a test touches them. The controller is shared with the manager, so a field set
    // through the member is what the screens see.
    void SetUp() override {
        ScreensTest::SetUp();
        gameMgr = std::make_unique<GameMgr>();
        controller = std::make_shared<GameController>();
        gameMgr->GameController = controller;
        controls = BuildGameViewPresenter(ui);
        pause = BuildPauseViewPresenter(ui);
        loading = BuildLoadingView(ui);
        driver.Step();
    }
    // Many tests end frozen and the time scale is global, so it goes back to 1 first. The
    // controller and the manager are released before the base takes the screens down.
    void TearDown() override {
        Time::timeScale(1);
        controller.reset();
        gameMgr.reset();
        ScreensTest::TearDown();
    }
    bool PanelShown() const { return pause->UIRoot->activeSelf(); }
    bool ControlsShown() const { return controls->UIRoot->activeSelf(); }
    // Frames at 60 a second for `seconds` of real time, whatever the time scale.
    void Frames(double seconds) { driver.Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<GameMgr> gameMgr;
    std::shared_ptr<GameController> controller;
    // Plain pointers to components the scene owns. They go stale when their scene is replaced,
    // which is why LeaveRunTest points pause at a new one.
    GameViewPresenter* controls = nullptr;
    PauseViewPresenter* pause = nullptr;
    LoadingView* loading = nullptr;
};

// ---- the countdown ----

TEST_F(PauseTest, TheCountdownShowsFourPicturesHalfASecondEachAndCallsBackAt2sAtAnyTimeScale) {
    // Normal, frozen and slowed time must give the same timings. The frozen case matters most,
    // since the countdown normally runs over a paused run.
    for (float scale : {1.0f, 0.0f, 0.25f}) {
        Time::timeScale(scale);
        PauseAni* ani = pause->pauseAni.get();
        int calls = 0;
        pause->ShowCountdown([&] { ++calls; });
        EXPECT_TRUE(ani->gameObject()->activeSelf());
        // The first picture is up at once, before any frame has passed.
        EXPECT_EQ(ani->img->sprite(), ani->daosu[3]) << "at 0 s, time scale " << scale;
        // Mid-way through each half second: 3, 2, 1, GO.
        Frames(0.25);
        // The checks fall at 0.25, 0.75, 1.25 and 1.75 s, each in the middle of a picture, so a
        // frame of drift does not matter. No step follows the last one, which leaves the clock at
        // 1.75 s for the sums below.
        for (int picture = 3; picture >= 0; --picture) {
            EXPECT_EQ(ani->img->sprite(), ani->daosu[static_cast<size_t>(picture)])
                << "picture " << picture << ", time scale " << scale;
            if (picture > 0) Frames(0.5);
        }
        Frames(0.15);   // 1.9 s
        EXPECT_EQ(calls, 0) << "time scale " << scale;
        Frames(0.2);    // 2.1 s
        EXPECT_EQ(calls, 1) << "time scale " << scale;
        EXPECT_FALSE(ani->gameObject()->activeSelf());
        Frames(1);
        EXPECT_EQ(calls, 1) << "the callback runs once";
    }
}

// The shrink is 0.3 a second, so after 0.45 s the scale is 1 - 0.135 = 0.865, and it would reach
// 0.85 at the half second. At 0.55 s the next picture is only 0.05 s old, at about 0.985. A null
// callback is accepted, as long as the countdown is only watched.
TEST_F(PauseTest, EachPictureShrinksTowards085AndTheNextStartsAtFullSize) {
    PauseAni* ani = pause->pauseAni.get();
    pause->ShowCountdown(nullptr);
    Frames(0.45);
    EXPECT_NEAR(ani->transform()->localScale().x, 1 - 0.3f * 0.45f, 0.01f);
    Frames(0.1);
    EXPECT_GT(ani->transform()->localScale().x, 0.95f);
    EXPECT_EQ(ani->num, 3);
}

// The first countdown is stopped at 1.2 s and would have ended 0.8 s later. The 2.1 s that follow
// cover that moment, so a callback left over from it would show up in the list.
TEST_F(PauseTest, ACountdownStartedAgainBeginsFromThreeWithTheNewCallback) {
    std::vector<std::string> calls;
    pause->ShowCountdown([&] { calls.push_back("first"); });
    Frames(1.2);
    pause->ShowCountdown([&] { calls.push_back("second"); });
    EXPECT_EQ(pause->pauseAni->img->sprite(), pause->pauseAni->daosu[3]);
    Frames(2.1);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

// ---- freeze, pause button, resume ----

TEST_F(PauseTest, PauseFreezesTheRunAndSilencesEverySourceAndResumeUndoesIt) {
    // One looping source and one that is not, to show that pausing treats both alike.
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->loop(true);
    auto* effect = GameObject::Create("Effect")->AddComponent<AudioSource>();
    pause->Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(music->enabled());
    EXPECT_FALSE(effect->enabled());
    pause->Resume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ControlsShown());
    EXPECT_TRUE(music->enabled());
    EXPECT_TRUE(effect->enabled());
}

// The figures are chosen to show the formatting: 812.9 is cut to 812, while 1.25 is rounded to one
// decimal as 1.3. After the resume button the panel goes at once, but the time scale and the
// controls come back only when the two seconds are over.
TEST_F(PauseTest, ThePauseButtonOpensThePanelAndResumeGoesOnOnlyAfterTheCountdown) {
    controller->start = true;
    controller->score = 812.9f;
    controller->distance = 1.25f;
    controller->miss = 4;
    controller->highSpeedAll = 2;
    ClickOn(controls->btnPause->gameObject());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(pause->txtScore->text(), "812");
    EXPECT_EQ(pause->txtDistance->text(), "1.3KM");
    EXPECT_EQ(pause->txtMiss->text(), "4");
    EXPECT_EQ(pause->txtHightSpeed->text(), "2.0SEC");

    ClickOn(pause->btnResume->gameObject());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Time::timeScale(), 0.0f) << "frozen through the countdown";
    Frames(1.9);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(0.2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ControlsShown());
}

// The open page belongs to the screen, not to one showing of it: hiding and showing the panel
// keeps the settings up, and only the close button goes back to the pause page.
TEST_F(PauseTest, TheSettingsPageStaysOpenAcrossHideAndShowUntilClosed) {
    EXPECT_TRUE(pause->imgPause->gameObject()->activeSelf());
    EXPECT_FALSE(pause->imgSet->gameObject()->activeSelf());
    pause->Pause();
    pause->ShowPanel();
    ClickOn(pause->btnShowSet->gameObject());
    EXPECT_TRUE(pause->imgSet->gameObject()->activeSelf());
    EXPECT_FALSE(pause->imgPause->gameObject()->activeSelf());
    pause->HidePanel();
    pause->ShowPanel();
    EXPECT_TRUE(pause->imgSet->gameObject()->activeSelf());
    ClickOn(pause->btnCloseSet->gameObject());
    EXPECT_FALSE(pause->imgSet->gameObject()->activeSelf());
    EXPECT_TRUE(pause->imgPause->gameObject()->activeSelf());
}

// ---- keys only ----

TEST_F(PauseTest, WhileDrivingNoKeyOrPadButtonStartsAMenuSelectionInAnyControlScheme) {
    // The input system needs the object of each control scheme before SwitchController can swap
    // between them. They are looked up by name under the controls' root.
    auto* input = GameObject::Create("InputSystem")->AddComponent<InputSystem>();
    Transform* root = controls->UIRoot->transform();
    input->wControll = root->Find("WheelControl")->gameObject();
    input->aControll = root->Find("ArrowControl")->gameObject();
    input->gControll = root->Find("TiltControl")->gameObject();
    controller->start = true;
    struct Press {
        const char* name;
        std::function<void(bool)> hold;
    };
    // Both helpers capture the code by value, because the function they return outlives the call
    // that made it.
    auto key = [](KeyCode k) { return [k](bool on) { Input::FeedKey(k, on); }; };
    auto pad = [](GamepadButton b) { return [b](bool on) { Input::FeedGamepadButton(b, on); }; };
    const Press presses[] = {
        {"left", key(KeyCode::LeftArrow)},   {"right", key(KeyCode::RightArrow)}, {"up", key(KeyCode::UpArrow)},
        {"down", key(KeyCode::DownArrow)},   {"return", key(KeyCode::Return)},    {"tab", key(KeyCode::Tab)},
        {"pad A", pad(GamepadButton::A)},    {"pad B", pad(GamepadButton::B)},
        {"dpad down", pad(GamepadButton::DPadDown)},
    };
    for (int scheme : {0, 1, 2}) {
        input->SwitchController(scheme);
        for (const Press& p : presses) {
            p.hold(true);
            Frames(0.6);   // held past the repeat delay
            p.hold(false);
            driver.Step();
            EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << p.name << ", scheme " << scheme;
        }
        // Pad A must still reach the boost button. This shows that the presses above were kept out
        // of menu selection, not ignored altogether.
        Input::FeedGamepadButton(GamepadButton::A, true);
        driver.Step();
        EXPECT_TRUE(controls->btnFull->isPointerDown()) << "pad A boosts, scheme " << scheme;
        Input::FeedGamepadButton(GamepadButton::A, false);
        driver.Step();
    }
    EXPECT_TRUE(ControlsShown()) << "and nothing paused the run";
}

// Escape has three meanings along this path: it pauses while driving, goes back from the settings
// to the pause page, and resumes from the pause page.
TEST_F(PauseTest, ThePanelIsWorkedWithKeysOnlyFromPauseThroughTheSettingsToResume) {
    controller->start = true;
    auto tap = [this](KeyCode k) {
        Key(k, true);
        Key(k, false);
    };
    auto selected = [] { return EventSystem::currentSelectedGameObject(); };
    tap(KeyCode::Escape);   // the HUD's pause button
    ASSERT_TRUE(PanelShown());
    tap(KeyCode::DownArrow);
    EXPECT_EQ(selected(), pause->btnResume->gameObject()) << "the panel's first button";
    // The way from the resume button to the settings button. The check after it is an ASSERT,
    // because the Return that follows would otherwise press some other button.
    tap(KeyCode::RightArrow);
    tap(KeyCode::DownArrow);
    tap(KeyCode::LeftArrow);
    ASSERT_EQ(selected(), pause->btnShowSet->gameObject());
    tap(KeyCode::Return);
    ASSERT_TRUE(pause->imgSet->gameObject()->activeSelf());
    // Moving the selection to a newly opened page takes one more frame, here and again on the way
    // back.
    driver.Step();
    EXPECT_EQ(selected(), pause->btnMirrors->gameObject()) << "the keys carry on to the new page";
    tap(KeyCode::Escape);   // back
    EXPECT_TRUE(pause->imgPause->gameObject()->activeSelf());
    EXPECT_TRUE(PanelShown());
    driver.Step();
    ASSERT_EQ(selected(), pause->btnResume->gameObject());
    tap(KeyCode::Return);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(selected(), nullptr);
    Frames(2.1);   // the countdown
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(ControlsShown());
    tap(KeyCode::Escape);
    EXPECT_TRUE(PanelShown()) << "and Escape pauses again";
    tap(KeyCode::Escape);
    EXPECT_FALSE(PanelShown()) << "Escape on the panel resumes";
}

// ---- focus ----

TEST_F(PauseTest, LosingOrGainingFocusPausesOnlyARunUnderWay) {
    struct Case {
        const char* what;
        bool hasRun, start, over;
        bool pauses;
    };
    // Only a run that exists, has started and is not over may be paused. The start countdown and
    // the time after a crash have to be left alone, or the panel would cover them.
    for (Case c : {Case{"no run", false, false, false, false},
                   Case{"start countdown, run not started", true, false, false, false},
                   Case{"a run under way", true, true, false, true},
                   Case{"after the crash", true, true, true, false}}) {
        for (bool focus : {false, true}) {
            // The panel and the time scale are put back each round, since the one case that pauses
            // would otherwise spoil the next. In the case with no run only the manager's pointer
            // is cleared; the fixture still holds the controller, so setting its fields stays
            // valid.
            pause->UIRoot->SetActive(false);
            Time::timeScale(1);
            gameMgr->GameController = c.hasRun ? controller : nullptr;
            controller->start = c.start;
            gameMgr->over = c.over;
            Application::NotifyFocus(focus);
            EXPECT_EQ(PanelShown(), c.pauses) << c.what << ", focus " << focus;
            EXPECT_EQ(Time::timeScale(), c.pauses ? 0.0f : 1.0f) << c.what << ", focus " << focus;
        }
    }
}

TEST_F(PauseTest, APauseDuringACountdownStopsItAndResumingFinishesWhatItWasFor) {
    controller->start = true;
    // A countdown that resumes the run and does one thing more, as a continue's does.
    int continued = 0;
    pause->Pause();
    // The callback resumes by itself, so a countdown that is cut short must keep it for later.
    // Dropping it would lose the extra step that the countdown was for.
    pause->ShowCountdown([&] {
        pause->Resume();
        ++continued;
    });
    Frames(1.0);
    Application::NotifyFocus(false);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(pause->pauseAni->gameObject()->activeSelf());
    // Only one second of the countdown was left, so three are enough to show that it is stopped
    // and not merely hidden.
    Frames(3.0);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the stopped countdown does not resume the run behind the panel";
    EXPECT_EQ(continued, 0);

    ClickOn(pause->btnResume->gameObject());
    // The resume button starts a full two seconds again instead of the one that was left: the run
    // is still frozen at 1.9 s. At the end the kept callback runs, and not the plain resume.
    Frames(1.9);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(0.2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(continued, 1);

    // The next pause and resume is a plain one again.
    ClickOn(controls->btnPause->gameObject());
    // The kept callback is used up after one run, so the count must stay at 1 here.
    ClickOn(pause->btnResume->gameObject());
    Frames(2.1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(continued, 1);
}

// ---- the screen's shape ----

TEST_F(PauseTest, WideScreensMatchTheCanvasToTheHeightNarrowOnesToTheWidth) {
    struct Case {
        int w, h;
        float match;
    };
    // The limit lies at 16:9, which itself still counts as narrow: 1280 / 720 = 1.778 matches the
    // width, while 854 / 480 = 1.779 already matches the height.
    for (Case c : {Case{854, 480, 1}, Case{800, 480, 0}, Case{1280, 720, 0}, Case{1024, 768, 0}, Case{2400, 1080, 1}}) {
        // The size is set before the canvas is built, and no frame is stepped in between, so the
        // match has to be right from the start.
        Screen::SetSize(c.w, c.h);
        Canvas* canvas2 = ScreenLayout::CreateCanvas("PauseCanvas");
        BuildPauseViewPresenter(canvas2->transform());
        EXPECT_EQ(canvas2->GetComponent<CanvasScaler>()->matchWidthOrHeight(), c.match) << c.w << "x" << c.h;
    }
}

// ---- tips and the reminder ----

// A tip as its template builds it, laid out away from the origin so the placement shows.
Template TipTemplate(const std::string& name) {
    // The name is captured by value, because the template makes its object long after this
    // function has returned.
    return Template{name, [name] {
                        RectTransform* rt = DefaultControls::CreateObject(name, nullptr);
                        rt->anchoredPosition({120, -40});
                        return rt->gameObject();
                    }};
}

TEST_F(PauseTest, EachTipAndTheReminderShowAtTheOriginOfThePanelAndFreezeTheRun) {
    pause->Reminder = TipTemplate("Reminder");
    pause->tsHighSpeed = TipTemplate("tsHighSpeed");
    pause->tsOverTake = TipTemplate("tsOverTake");
    pause->tsOverTakeCombo = TipTemplate("tsOverTakeCombo");
    pause->tsErrorRoad = TipTemplate("tsErrorRoad");
    struct Case {
        const char* name;
        std::function<void()> create;
    };
    for (const Case& c : {Case{"Reminder", [&] { pause->CreateReminder(); }},
                          Case{"tsHighSpeed", [&] { pause->CreateFristTs(TStype::HighSpeed); }},
                          Case{"tsOverTake", [&] { pause->CreateFristTs(TStype::OverTake); }},
                          Case{"tsOverTakeCombo", [&] { pause->CreateFristTs(TStype::OverTakeCombo); }},
                          Case{"tsErrorRoad", [&] { pause->CreateFristTs(TStype::ErrorRoad); }}}) {
        // Set back to 1 for each case, so that the freeze checked below comes from this tip and
        // not from the one before.
        Time::timeScale(1);
        c.create();
        GameObject* copy = pause->transform()->Find(std::string(c.name) + "(Clone)")
                               ? pause->transform()->Find(std::string(c.name) + "(Clone)")->gameObject()
                               : nullptr;
        ASSERT_NE(copy, nullptr) << c.name;
        // The copy sits beside the panel's root and not under it, so it can be seen while the
        // panel itself is hidden.
        EXPECT_EQ(copy->transform()->parent(), pause->UIRoot->transform()->parent()) << c.name;
        EXPECT_EQ(UiTransform::LocalPosition(copy->transform()), Vector3::zero()) << c.name;
        EXPECT_EQ(Time::timeScale(), 0.0f) << c.name;
        EXPECT_FALSE(ControlsShown()) << c.name;
        // Brings the controls back, so the next case again has to hide them itself.
        pause->Resume();
    }
}

// The fixture sets no templates, so there is nothing to copy. The freeze comes with a tip that is
// actually made, not with the request for one.
TEST_F(PauseTest, ATipWithNoTemplateLeavesTheRunRunning) {
    pause->CreateFristTs(TStype::OverTake);
    pause->CreateReminder();
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// ---- leaving the run ----

class LeaveRunTest : public PauseTest {
protected:
    // Builds the screens inside a scene that can be loaded by name, because restarting loads the
    // run scene anew. The registered function runs on each load, so every load gets its own
    // presenters and engine sound. The garage is left empty, as only its name is checked.
    void SetUp() override {
        PauseTest::SetUp();
        SceneManager::RegisterScene("Play0", [] {
            Canvas* canvas = ScreenLayout::CreateCanvas("Canvas");
            BuildGameViewPresenter(canvas->transform());
            BuildPauseViewPresenter(canvas->transform());
            BuildLoadingView(canvas->transform());
            GameObject::Create("Engine")->AddComponent<AudioSource>();
        });
        SceneManager::RegisterScene("Garage", [] {});
        SceneManager::LoadSceneNow("Play0");
        driver.Step();
        // The pointer from the base fixture belongs to the earlier screens, so it is taken again
        // from the scene just loaded. Each test then starts paused with the panel open.
        pause = PanelBase<PauseViewPresenter>::Instance.get();
        pause->Pause();
        pause->ShowPanel();
    }
    // Looked up on every call, since a scene load replaces the object.
    AudioSource* Engine() { return GameObject::Find("Engine")->GetComponent<AudioSource>(); }
};

TEST_F(LeaveRunTest, RestartReloadsTheRunSceneRunningWithEverySoundOn) {
    const Ref<PauseViewPresenter> before(pause);   // reads null once its scene is gone
    ClickOn(pause->btnRestart->gameObject());
    // Time and sound are back right after the click, before the step that shows the new scene.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Engine()->enabled());
    driver.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Play0");
    EXPECT_NE(PanelBase<PauseViewPresenter>::Instance.get(), nullptr);
    EXPECT_FALSE(before) << "a new run scene";
}

// The wait is 1.5 s, bracketed by the checks at 1.4 s and 1.6 s. The sounds return at once, but
// the run stays frozen under the overlay until the garage is loaded, and only then is the time
// scale 1 again.
TEST_F(LeaveRunTest, QuitShowsTheLoadingOverlayAndLoadsTheGarageAfter15RealSeconds) {
    ClickOn(pause->btnQuit->gameObject());
    EXPECT_TRUE(Engine()->enabled());
    ASSERT_TRUE(LoadingView::Instance);
    EXPECT_TRUE(LoadingView::Instance->LoadingViewObj->activeSelf());
    Frames(1.4);
    EXPECT_EQ(SceneManager::activeSceneName(), "Play0") << "still frozen, waiting on real time";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(0.2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Garage");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
}  // namespace
