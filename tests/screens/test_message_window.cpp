/*
 * Drives the message window through its buttons and checks what it does to its own visibility, to
 * the player's coins and to the screen that opened it. The fixture launches the game, builds the
 * window on a fresh canvas and makes a stand-alone panel that records each coin update. A test
 * calls Init first, opens the window with an optional action and the calling panel, then presses a
 * button. Free coins take a second step: the press asks for an advertisement, and the credit comes
 * with GrantReward.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PlayerManager.h"
#include "screens/MessageWindow.h"
#include "screens/MessageWindowLayout.h"
#include "screens/PanelBase.h"
#include "screens/ScreenLayout.h"
#include "tests/progress/ContextFixture.h"

namespace {

// The garage as far as the window sees it: a screen showing the coin balance.
class CoinsPanel : public PanelBase<CoinsPanel>, public IGetCoinsUpdate {
public:
    // One entry per call, so a test can check both how often the screen was told and with which
    // flag.
    std::vector<bool> updates;
    void UpdateCoins(bool showParticel) override { updates.push_back(showParticel); }
};

class MessageWindowTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        Launch();
        Canvas* canvas = ScreenLayout::CreateCanvas("GarageCanvas");
        window = MessageWindowLayout::Build(canvas->transform());
        // The panel sits on an object of its own, outside the window's canvas, so it can be
        // destroyed while the window lives on.
        garage = GameObject::Create("CarsView")->AddComponent<CoinsPanel>();
    }
    void Press(Button* btn) { btn->onClick.Invoke(); }

    MessageWindow* window = nullptr;
    CoinsPanel* garage = nullptr;
};

TEST_F(MessageWindowTest, InitHidesTheWindowAndMakesItTheInstance) {
    // Cleared first, so the check below passes only if Init itself sets the instance.
    MessageWindow::Instance = nullptr;
    window->Init();
    EXPECT_EQ(MessageWindow::Instance.get(), window);
    EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(MessageWindowTest, AShortSpendOpensThePopupOverTheToastAndCancelClosesIt) {
    window->Init();
    // Turned on beforehand, so that finding it off afterwards shows that opening the popup hides
    // it.
    window->tusi->SetActive(true);
    int ran = 0;
    window->ShowMessageTangKuang([&] { ++ran; }, garage);
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_TRUE(window->tanchang->activeSelf());
    EXPECT_FALSE(window->tusi->activeSelf());
    EXPECT_EQ(ran, 1) << "a given action runs at once";

    Press(window->btnCanel);
    EXPECT_FALSE(window->tanchang->activeSelf());
    EXPECT_FALSE(window->gameObject()->activeSelf());

    window->ShowMessageTangKuang(nullptr, garage);   // the way the spends open it
    EXPECT_TRUE(window->gameObject()->activeSelf());
}

TEST_F(MessageWindowTest, FreeCoinsArriveBehindTheOpenWindowOnTheCallingScreen) {
    window->Init();
    int32_t before = PlayerManager::Instance->Coins();
    window->ShowMessageTangKuang(nullptr, garage);
    Press(window->btnFree);
    EXPECT_TRUE(window->gameObject()->activeSelf()) << "the window stays open";
    EXPECT_TRUE(garage->updates.empty()) << "nothing until the advertisement grants";

    GrantReward();
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 3000);
    EXPECT_EQ(garage->updates, std::vector<bool>{true});
    EXPECT_TRUE(window->gameObject()->activeSelf());
}

TEST_F(MessageWindowTest, PressingFreeTwiceBeforeTheRewardAsksTwiceAndOneRewardPaysOnce) {
    window->Init();
    int32_t before = PlayerManager::Instance->Coins();
    window->ShowMessageTangKuang(nullptr, garage);
    // Starts after the window is open, so the count covers what the two presses log.
    LogCapture log;
    Press(window->btnFree);
    Press(window->btnFree);
    EXPECT_EQ(log.Count("reward request"), 2) << "two advertisements requested";

    GrantReward();
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 3000);
    EXPECT_EQ(garage->updates, std::vector<bool>{true});
}

TEST_F(MessageWindowTest, AScreenGoneBeforeTheRewardStillGetsTheCoinsCredited) {
    window->Init();
    int32_t before = PlayerManager::Instance->Coins();
    window->ShowMessageTangKuang(nullptr, garage);
    Press(window->btnFree);
    Destroy(garage->gameObject());
    // Lets the destruction take effect, so the reward arrives when the calling screen is really
    // gone.
    driver.Step();
    GrantReward();
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 3000);
}

}  // namespace
