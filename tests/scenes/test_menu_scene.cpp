// "Start" as a plain launch meets it: the main menu, fitted to the screen, whose Play
// leads to the garage behind the loading overlay, whose back key asks whether to quit,
// and whose daily sign-in pays its coins once per sign-in.
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/android/DesktopHost.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Text.h"
#include "progress/GameContext.h"
#include "progress/PlayerManager.h"
#include "screens/menu/MenuViewPresenter.h"
#include "screens/menu/PopularizeViewPresenter.h"
#include "screens/menu/ShareViewPresenter.h"
#include "screens/menu/Sign.h"
#include "screens/menu/SignRewards.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "run/controller/GameMgr.h"
#include "sdk/consent/ConsentQuestion.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "tests/scenes/SceneTest.h"

namespace {
// Fixture for the start scene: Launch loads it headless, OpenMenu goes on until Play can be used,
// and the panels are looked up through their static instances. Clock, screen size and key presses
// are fed in by the tests, so no real time or input is involved.
class MenuSceneTest : public SceneTest {
protected:
    // Clock and screen size are set through static calls, so a value left behind by one test would
    // still hold in the next.
    void TearDown() override {
        DateTime::ResetNow();
        Screen::SetSize(1280, 720);
        SceneTest::TearDown();
    }

    // A plain launch, its consent question answered at once unless told otherwise.
    void Launch(ConsentAutoAnswer answer = ConsentAutoAnswer::Accept) {
        booted = true;
        DesktopHost::Install();
        ASSERT_FALSE(SimulatedAdNetwork::ConfigureHeadless("fill=1,latency=0.5,user=watch").has_value());
        // Has to come before the scene loads, since a fresh profile is asked as soon as the start
        // scene is up.
        SdkGDPRConsentDialog::AutoAnswer(answer);
        SceneManager::LoadSceneNow(kStartScene);
        driver.Step();
        ASSERT_NE(Menu(), nullptr);
    }
    // A plain launch up to the menu, the consent answered and the promotion closed.
    void OpenMenu() {
        // An ASSERT only returns from the function it stands in; without this wrapper a failed
        // Launch would carry on here with a menu that may be null.
        ASSERT_NO_FATAL_FAILURE(Launch());
        if (auto* promo = PanelBase<PopularizeViewPresenter>::Instance.get(); promo && promo->UIRoot->activeSelf())
            Tap(promo->btnClose.get());
        // Waits for Play to be reachable, not merely present, for at most ten seconds' worth of
        // frames.
        ASSERT_TRUE(driver.RunUntil([] { return Navigation::IsNavigable(Menu()->btnPlay.get()); }, 10 * kFps));
    }
    static MenuViewPresenter* Menu() { return PanelBase<MenuViewPresenter>::Instance.get(); }
    static ShareViewPresenter* Share() { return PanelBase<ShareViewPresenter>::Instance.get(); }
    // Null both when no object has the name and when the object has no Button.
    static Button* Named(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }
    // Down and up get a frame each, so a second press of the same key counts as a new press and
    // not as one long hold.
    void PressKey(KeyCode key) {
        Input::FeedKey(key, true);
        driver.Step();
        Input::FeedKey(key, false);
        driver.Step();
    }
};

TEST_F(MenuSceneTest, TheMenuCanvasKeepsTheHeightOnScreensAtLeastAsWideAs854By480) {
    struct Case {
        int w, h;
        float match;
    };
    // 1 keeps the height, 0 the width. The limit is 854/480 = 1.779: 1600/720 = 2.222 lies above
    // it, 800/480 = 1.667 below, and 1280/720 = 1.778 just misses it, so a plain 16:9 screen gets
    // 0.
    for (const Case c : {Case{854, 480, 1.0f}, Case{800, 480, 0.0f}, Case{1280, 720, 0.0f}, Case{1600, 720, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Set ahead of the load, because the match is read straight after it with no frame in
        // between.
        Screen::SetSize(c.w, c.h);
        SceneManager::LoadSceneNow(kStartScene);
        ASSERT_NE(Menu(), nullptr);
        auto* scaler = Menu()->transform()->parent()->gameObject()->GetComponent<CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match);
    }
    // A window resized to a narrow shape is measured again.
    Screen::SetSize(800, 480);
    // The loop ended on 1600x720 with a match of 1, so the 0 below can only come from measuring
    // again during this frame.
    driver.Step();
    EXPECT_EQ(Menu()->transform()->parent()->gameObject()->GetComponent<CanvasScaler>()->matchWidthOrHeight(), 0.0f);
}

TEST_F(MenuSceneTest, APlainLaunchStopsAtTheMenuAndPlayLoadsTheGarageBehindTheOverlay) {
    OpenMenu();
    EXPECT_EQ(SceneManager::activeSceneName(), kStartScene);
    driver.RunFor(1.0);
    EXPECT_EQ(SceneManager::activeSceneName(), kStartScene);   // no way on by itself
    MenuViewPresenter* menu = Menu();
    // Hidden before the tap and shown right after it, while UIRoot goes the other way: the overlay
    // takes the menu's place before any frame has passed.
    EXPECT_FALSE(menu->go->activeSelf());
    Tap(menu->btnPlay.get());
    EXPECT_TRUE(menu->go->activeSelf());
    EXPECT_FALSE(menu->UIRoot->activeSelf());
    ASSERT_TRUE(menu->operation);
    EXPECT_EQ(menu->operation->sceneName(), kGarageScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 3 * kFps));
    EXPECT_TRUE(GameContext::gameContext);
}

TEST_F(MenuSceneTest, AFirstLaunchAsksForConsentAloneAndThePromotionFollowsTheAnswerOnce) {
    // OpenMenu would accept the question and close the promotion, so this test launches by itself
    // and leaves the question open.
    ASSERT_NO_FATAL_FAILURE(Launch(ConsentAutoAnswer::None));
    auto* promo = PanelBase<PopularizeViewPresenter>::Instance.get();
    ASSERT_NE(promo, nullptr);
    ASSERT_TRUE(ConsentQuestion::IsOpen()) << "a fresh profile is asked at once";
    driver.RunFor(3.0);
    EXPECT_FALSE(promo->UIRoot->activeSelf()) << "nothing opens over the question";
    EXPECT_EQ(GameMgr::Instance->tgcount, 0) << "nor counts as shown";

    PressKey(KeyCode::Return);   // the dialog opens with its answer selected
    ASSERT_FALSE(ConsentQuestion::IsOpen());
    EXPECT_TRUE(promo->UIRoot->activeSelf());
    // A further second gives a repeated showing time to raise the count above 1.
    driver.RunFor(1.0);
    EXPECT_EQ(GameMgr::Instance->tgcount, 1) << "shown once, as the menu's opening shows it";
}

TEST_F(MenuSceneTest, TheBackKeyAsksWhetherToQuitAndYesQuits) {
    OpenMenu();
    PressKey(KeyCode::Escape);
    ShareViewPresenter* share = Share();
    ASSERT_TRUE(share->UIRoot->activeSelf());
    EXPECT_EQ(share->txtTitle->text(), "QUIT");
    PressKey(KeyCode::Escape);   // the question's own close button has the back key now
    EXPECT_FALSE(share->UIRoot->activeSelf());
    PressKey(KeyCode::Escape);
    ASSERT_TRUE(share->UIRoot->activeSelf());
    Tap(share->btnYes.get());
    EXPECT_TRUE(Application::quitRequested());
    // The quit request is static state and would otherwise still stand for later tests.
    Application::ResetQuit();
}

TEST_F(MenuSceneTest, EachSignInPaysItsDaysCoinsOnce) {
    // Fixed before the menu opens, so that the sign-in already sees this day when canSign is read.
    DateTime::SetNow({2027, 6, 1, 9, 0, 0});
    OpenMenu();
    const int32_t before = PlayerManager::Instance->Coins();
    Sign* sign = Menu()->sign.get();
    ASSERT_TRUE(sign && sign->canSign);
    EXPECT_TRUE(Menu()->signBadge->activeSelf());
    Tap(Named("btnDaily"));
    ASSERT_TRUE(driver.RunUntil([&] { return sign->btnSign->gameObject()->activeInHierarchy(); }, kFps));
    driver.RunFor(1.5);   // the tiles have flipped in
    Tap(sign->btnSign.get());
    EXPECT_EQ(PlayerManager::Instance->Coins(), before + kSignRewards[0]);
    // The coins are there as soon as the tap returns; the badge is checked a frame later.
    driver.Step();
    EXPECT_FALSE(Menu()->signBadge->activeSelf());

    // Open again the same day: nothing to sign, nothing paid.
    Tap(Named("btnDaily"));
    driver.RunFor(1.5);
    EXPECT_FALSE(sign->btnSign->gameObject()->activeInHierarchy());
    Tap(sign->btnClose.get());
    EXPECT_EQ(PlayerManager::Instance->Coins(), before + kSignRewards[0]);

    // The next day pays day 2's coins.
    DateTime::SetNow({2027, 6, 2, 9, 0, 0});
    Tap(Named("btnDaily"));
    driver.RunFor(1.5);
    Tap(sign->btnSign.get());
    // Counted from the balance before the first sign-in, so paying day 1 twice or skipping day 2
    // would both show in the sum.
    EXPECT_EQ(PlayerManager::Instance->Coins(), before + kSignRewards[0] + kSignRewards[1]);
}
}  // namespace
