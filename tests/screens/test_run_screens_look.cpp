// The screens of a run as a player sees them in a real window (under Xvfb), built as the run
// scene builds them: the HUD in each control set, pause and its settings, the continue
// offer, the results, the offers, the not-enough-coins window, loading, tips and reminder.
// Each is drawn in the UI kit: every image shows a kit picture (no plain white rectangle is
// left), and every button's pixels are its coloured face, not white.
// RUSHLANE_TEST_SHOTS=DIR keeps the captures there as PNG files, to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiKit.h"
#include "run/controller/TStype.h"
#include "scenes/run/RunScreens.h"
#include "screens/run/GameInfoViewPresenter.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/LoadingView.h"
#include "screens/MessageWindow.h"
#include "screens/MessageWindowLayout.h"
#include "screens/run/OverScreensLayout.h"
#include "screens/run/OverTanKuang.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/PanelBase.h"
#include "screens/run/PauseViewPresenter.h"
#include "screens/run/RatePanel.h"
#include "screens/ScreenLayout.h"
#include "tests/platform/render/WindowFixture.h"
#include "tests/support/KitLook.h"

namespace {
constexpr Color kRoad{0.32f, 0.34f, 0.38f, 1};   // what the run below shows

class RunScreensLookTest : public WindowTest {
protected:
    // The screens at the size a desktop player sees them.
    static constexpr int kW = 1280, kH = 720;

    void SetUp() override {
        WindowTest::SetUp();
        window().SetSize(kW, kH);
        ASSERT_TRUE(PumpUntil([] { return Screen::width() == kW && Screen::height() == kH; }));
        ASSERT_TRUE(UiKit::Get("panel")) << "the kit is built";
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(kRoad);
        RunScreens::Build();
        controls = PanelBase<GameViewPresenter>::Instance.get();
        info = PanelBase<GameInfoViewPresenter>::Instance.get();
        pause = PanelBase<PauseViewPresenter>::Instance.get();
        over = PanelBase<OverViewPresenter>::Instance.get();
        ASSERT_TRUE(controls && info && pause && over);
        driver.Step(2);
    }

    void TearDown() override {
        window().SetSize(kWidth, kHeight);
        PumpUntil([] { return Screen::width() == kWidth; });
        WindowTest::TearDown();
    }

    void ShowRun(bool shown) {
        controls->UIRoot->SetActive(shown);
        info->UIRoot->SetActive(shown);
    }
    void ShowSet(const char* set) {
        for (const char* name : {"WheelControl", "ArrowControl", "TiltControl"})
            controls->UIRoot->transform()->Find(name)->gameObject()->SetActive(std::string(name) == set);
    }

    // Captures the window and checks everything shown under `roots` is drawn in the kit.
    void Look(const std::string& name, const std::vector<Transform*>& roots) {
        driver.Step(2);
        auto shot = Capture(name);
        ASSERT_TRUE(shot) << name;
        ASSERT_EQ(shot->width(), kW);
        Canvas::ForceUpdateCanvases();
        std::vector<Button*> buttons;
        for (Transform* root : roots) {
            std::vector<std::string> plain;
            KitLook::PlainRects(root, plain);
            EXPECT_TRUE(plain.empty()) << name << ": plain rectangles " << ::testing::PrintToString(plain);
            KitLook::Buttons(root, buttons);
        }
        EXPECT_FALSE(buttons.empty()) << name;
        for (Button* b : buttons) {
            // The face of the button on the screen (pixels read top-down).
            Vector3 c[4];
            b->GetComponent<RectTransform>()->GetWorldCorners(c);
            int white = 0, all = 0, coloured = 0;
            for (int y = static_cast<int>(kH - c[2].y) + 2; y < static_cast<int>(kH - c[0].y) - 2; ++y)
                for (int x = static_cast<int>(c[0].x) + 2; x < static_cast<int>(c[2].x) - 2; ++x) {
                    if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                    const Color p = shot->GetPixel(x, y);
                    ++all;
                    white += p.r > 0.92f && p.g > 0.92f && p.b > 0.92f;
                    coloured += !Near(p, kRoad, 0.06f);
                }
            ASSERT_GT(all, 0) << name << ": " << b->gameObject()->name << " is off the screen";
            EXPECT_LT(white, all / 2) << name << ": " << b->gameObject()->name << " is a white rectangle";
            EXPECT_GT(coloured, all / 4) << name << ": " << b->gameObject()->name << " is not drawn";
        }
    }

    GameViewPresenter* controls = nullptr;
    GameInfoViewPresenter* info = nullptr;
    PauseViewPresenter* pause = nullptr;
    OverViewPresenter* over = nullptr;
};

TEST_F(RunScreensLookTest, TheHudInEachControlSetIsDrawnInTheKit) {
    info->UpdateCurrentSpeed(96);
    info->UpdateScore(12840);
    info->UpdateDistance(3.27f);
    info->ShowOrHideHighSpeed(true);
    info->UpdateErrorRoad(2.4f);
    info->ShowOrHideOverTake(true, 4);
    info->UpdateComboTime(0.6f);
    info->UpdateImgFull(6.5f);
    for (const char* set : {"ArrowControl", "WheelControl", "TiltControl"}) {
        ShowSet(set);
        Look(std::string("hud_") + set, {controls->UIRoot->transform(), info->UIRoot->transform()});
    }
}

TEST_F(RunScreensLookTest, ThePauseScreenAndItsSettingsAreDrawnInTheKit) {
    ShowRun(false);
    pause->UIRoot->SetActive(true);
    EventSystem::SetSelectedGameObject(pause->btnResume->gameObject());   // where the keys are
    Look("pause", {pause->UIRoot->transform()});
    EventSystem::SetSelectedGameObject(nullptr);
    pause->imgPause->gameObject()->SetActive(false);
    pause->imgSet->gameObject()->SetActive(true);
    Look("pause_settings", {pause->UIRoot->transform()});
}

TEST_F(RunScreensLookTest, TheContinueOfferAndTheResultsAreDrawnInTheKit) {
    ShowRun(false);
    over->UIRoot->SetActive(true);
    over->imgCrashed->gameObject()->SetActive(true);
    driver.Step(30);   // the ring pops up in a quarter of a second and starts to drain
    Look("continue", {over->UIRoot->transform()});
    over->imgCrashed->gameObject()->SetActive(false);
    over->imgOver->gameObject()->SetActive(true);
    Look("results", {over->UIRoot->transform()});
    // The coins being paid: the burst swells over the total, then goes by itself.
    ASSERT_TRUE(over->coinBurst);
    over->coinBurst->SetActive(true);
    driver.Step(12);
    Look("results_coins", {over->UIRoot->transform()});
    driver.Step(90);
    EXPECT_FALSE(over->coinBurst->activeSelf());
}

TEST_F(RunScreensLookTest, TheOffersTipsAndReminderAreDrawnInTheKit) {
    ShowRun(false);
    Transform* canvas = pause->UIRoot->transform()->parent()->parent();
    struct Case {
        const char* name;
        std::function<GameObject*()> build;
    };
    const Case cases[] = {
        {"rate", [canvas] { return OverScreensLayout::BuildRatePanel(canvas)->gameObject(); }},
        {"car_offer", [canvas] { return OverScreensLayout::BuildOverTanKuang(canvas, 3)->gameObject(); }},
        {"tip", [canvas] { return Instantiate(RunScreens::Tip(TStype::OverTakeCombo), canvas); }},
        {"reminder", [canvas] { return Instantiate(RunScreens::Reminder(), canvas); }},
    };
    for (const Case& c : cases) {
        GameObject* popup = c.build();
        ASSERT_TRUE(popup) << c.name;
        Look(c.name, {popup->transform()});
        Destroy(popup);
        driver.Step();
    }
}

TEST_F(RunScreensLookTest, TheMessageWindowAndTheLoadingViewAreDrawnInTheKit) {
    ShowRun(false);
    Canvas* canvas = ScreenLayout::CreateCanvas("MessageCanvas", 20);
    MessageWindow* window = MessageWindowLayout::Build(canvas->transform());
    window->tanchang->SetActive(true);
    Look("message_window", {window->tanchang->transform()});
    window->tanchang->SetActive(false);
    LoadingView::Instance->Show();
    driver.Step(2);
    auto shot = Capture("loading");
    ASSERT_TRUE(shot);
    std::vector<std::string> plain;
    KitLook::PlainRects(LoadingView::Instance->LoadingViewObj->transform(), plain);
    EXPECT_TRUE(plain.empty()) << ::testing::PrintToString(plain);
    // The spinner's amber arc above the words.
    int amber = 0;
    for (int y = kH / 4; y < kH / 2; ++y)
        for (int x = kW / 3; x < kW * 2 / 3; ++x) {
            const Color p = shot->GetPixel(x, y);
            amber += p.r > 0.8f && p.g > 0.5f && p.b < 0.3f;
        }
    EXPECT_GT(amber, 20);
}
}  // namespace
