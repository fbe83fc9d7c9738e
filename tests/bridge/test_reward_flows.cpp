// The game's rewarded advertisements end to end, on a booted game: "Start" makes the
// context and starts the SDK over the simulated network (seeded, lock-step, viewer as the
// test says), the garage starts a run, the run really crashes, and the game-over screen's
// own buttons ask for the ads; the garage's not-enough-coins window asks for free coins.
// Everything runs on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bridge/Ads.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/IGetCoinsUpdate.h"
#include "progress/MapManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "run/triggers/FristReminder.h"
#include "run/triggers/FristTs.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "scenes/start/GameScenes.h"
#include "scenes/start/GarageScene.h"
#include "scenes/start/StartScene.h"
#include "screens/MessageWindow.h"
#include "screens/MessageWindowLayout.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "sdk/consent/SdkGDPRConsentDialog.h"
#include "sdk/core/SdkLoading.h"
#include "tests/progress/ContextFixture.h"
#include "tests/support/AdNetworkPresets.h"
#include "tests/support/FeedTap.h"

namespace {
constexpr uint64_t kSeed = 3;
constexpr float kRewardedSeconds = 6;
constexpr int kFps = 60;

bool Up(const Ref<Image>& page) { return page && page->gameObject()->activeInHierarchy(); }
bool Up(const Ref<Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

class RewardFlowsTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        Random::InitState(kSeed);
        SimulatedAdNetwork::Reset();
        SimulatedAdNetwork::Configure(DeterministicNetwork(kSeed, ViewerBehaviour::Watch, kRewardedSeconds));
        SdkGDPRConsentDialog::AutoAnswer(ConsentAutoAnswer::Accept);
        SdkLoading::Hide();
        RegisterGameScenes();
    }
    void TearDown() override {
        Input::FeedKey(KeyCode::W, false);
        Input::FeedKey(KeyCode::Q, false);
        Input::FeedKey(KeyCode::E, false);
        ContextTest::TearDown();
        SimulatedAdNetwork::Reset();
    }

    static void Network(const std::function<void(AdNetworkSettings&)>& change) {
        AdNetworkSettings s = SimulatedAdNetwork::Settings();
        change(s);
        SimulatedAdNetwork::Configure(s);
    }

    // A launch, the garage's Play on map 0 in mode One, and the countdown answered.
    void BootAndStartRun() {
        StartScene::ContinueTo(kGarageScene);
        SceneManager::LoadSceneNow(kStartScene);
        ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 30 * kFps));
        MapManager::Instance->currentMap = &MapManager::Instance->mapList[0];
        MapManager::Instance->currentMap->type = ::ModeType::One;
        GarageScene::Play();
        ASSERT_TRUE(PlayUntil([] { return Run() && Run()->start; }, 60));
    }

    // Flat out, tilting from side to side (Q and E tilt), until the car hits something;
    // then the game-over screen puts up its continue page.
    void CrashIntoTraffic() {
        Input::FeedKey(KeyCode::W, true);
        bool left = true;
        Input::FeedKey(KeyCode::Q, true);
        int frames = 0;
        ASSERT_TRUE(PlayUntil(
            [&] {
                if (++frames % 90 == 0) {
                    Input::FeedKey(left ? KeyCode::Q : KeyCode::E, false);
                    left = !left;
                    Input::FeedKey(left ? KeyCode::Q : KeyCode::E, true);
                }
                return GameMgr::Instance->over;
            },
            180));
        Input::FeedKey(KeyCode::W, false);
        Input::FeedKey(KeyCode::Q, false);
        Input::FeedKey(KeyCode::E, false);
        // The delay, then the interstitial (watched to its end), then the page.
        ASSERT_TRUE(PlayUntil([] { return Over() && Up(Over()->imgCrashed); }, 30));
        ASSERT_EQ(Time::timeScale(), 0.0f);
    }

    // Declines the continue: the results page.
    void ToResults() {
        ASSERT_TRUE(Up(Over()->btnCancel));
        Tap(Over()->btnCancel.get());
        ASSERT_TRUE(Up(Over()->imgOver));
        ASSERT_TRUE(Up(Over()->btnRestart));
    }

    static std::shared_ptr<GameController> Run() {
        return GameMgr::Instance ? GameMgr::Instance->GameController.lock() : nullptr;
    }
    static OverViewPresenter* Over() { return PanelBase<OverViewPresenter>::Instance.get(); }
    static int32_t Coins() { return PlayerManager::Instance->Coins(); }
    static int32_t StoredCoins() { return PlayerPrefs::GetInt(Player::STR_COINS, -1); }

    // A finger taps `button` where it shows on the screen.
    void Tap(Button* button) {
        FeedTap(button->gameObject());
        driver.Step();
    }
    // The reminder and the tips are answered at once, as a player would.
    void AnswerPrompts() {
        for (FristReminder* r : FindObjectsOfType<FristReminder>(true)) {
            if (!r->gameObject()->activeInHierarchy()) continue;
            const Ref<Button>& ok = r->showControl ? r->btnControlOk : r->btnInputOk;
            if (Up(ok)) Tap(ok.get());
        }
        for (FristTs* t : FindObjectsOfType<FristTs>(true))
            if (t->gameObject()->activeInHierarchy() && t->btnOk) Tap(t->btnOk.get());
    }
    template <class Done>
    bool PlayUntil(Done done, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * kFps); ++i) {
            if (done()) return true;
            AnswerPrompts();
            driver.Step();
        }
        return done();
    }
    // Plays until the ad on the screen is gone and every answer of the network is in.
    bool UntilAdDone(double seconds) {
        return PlayUntil([] { return AdScreen::OpenCount() == 0 && SimulatedAdNetwork::Idle() && SdkLoading::IsHide(); },
                         seconds);
    }
};

TEST_F(RewardFlowsTest, TheTripleCollectionWatchedToItsEndPaysTwiceTheTotalOnceAndStoresIt) {
    BootAndStartRun();
    CrashIntoTraffic();
    ToResults();
    const int32_t total = Over()->overArgs.totalCoins;
    ASSERT_GT(total, 0);
    const int32_t before = Coins();
    ASSERT_EQ(StoredCoins(), before);   // the run's coins were credited at the page

    // Every reward reported twice: still one payment.
    Network([](AdNetworkSettings& s) { s.duplicateRewardRate = 1, s.duplicateRewardDelay = 0.5f; });
    Tap(Over()->btnRestart.get());
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    ASSERT_TRUE(UntilAdDone(kRewardedSeconds + 10));
    driver.RunFor(2);
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), 1);
    EXPECT_EQ(Coins(), before + 2 * total);
    EXPECT_EQ(StoredCoins(), before + 2 * total);
    EXPECT_FALSE(Up(Over()->btnRestart));
    EXPECT_TRUE(Up(Over()->imgOver));
}

TEST_F(RewardFlowsTest, AForfeitedOrUnfilledTripleGrantsNothingAndTheButtonStillWorks) {
    BootAndStartRun();
    CrashIntoTraffic();
    ToResults();
    const int32_t total = Over()->overArgs.totalCoins;
    const int32_t before = Coins();

    struct Attempt {
        ViewerBehaviour viewer;
        float fill;
        bool adShows;
    };
    // The viewer leaves half way, closes at once, then no network ad fills at all.
    for (const Attempt& a : {Attempt{ViewerBehaviour::Skip, 1, true}, Attempt{ViewerBehaviour::Close, 1, true},
                             Attempt{ViewerBehaviour::Watch, 0, false}}) {
        SCOPED_TRACE(Name(a.viewer) + std::string(" fill ") + std::to_string(a.fill));
        Network([&](AdNetworkSettings& s) { s.viewer = a.viewer, s.fillRate = a.fill; });
        // The closed ad is replaced two seconds after it closes (with this fill).
        driver.RunFor(3);
        ASSERT_TRUE(Up(Over()->btnRestart));
        Tap(Over()->btnRestart.get());
        EXPECT_EQ(AdScreen::OpenCount(), a.adShows ? 1 : 0);
        if (!a.adShows) {
            // Waiting on the overlay, which then tells the player.
            EXPECT_FALSE(SdkLoading::IsHide());
            driver.RunFor(5.5);
            ASSERT_NE(SdkLoading::Instance(), nullptr);
            EXPECT_EQ(SdkLoading::Instance()->Text(), Ads::kRewardFailedTips);
        }
        ASSERT_TRUE(UntilAdDone(kRewardedSeconds + 10));
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(StoredCoins(), before);
        EXPECT_TRUE(Up(Over()->btnRestart));
        EXPECT_TRUE(Up(Over()->imgOver));
    }
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), 0);

    // Nothing was lost: with fill back, the same button pays.
    Network([](AdNetworkSettings& s) { s.viewer = ViewerBehaviour::Watch, s.fillRate = 1; });
    driver.RunFor(3);
    Tap(Over()->btnRestart.get());
    ASSERT_TRUE(UntilAdDone(kRewardedSeconds + 10));
    EXPECT_EQ(Coins(), before + 2 * total);
    EXPECT_FALSE(Up(Over()->btnRestart));

    // And the screen still leads on.
    ASSERT_TRUE(PlayUntil([] { return Up(Over()->btnMenu); }, 5));
    Tap(Over()->btnMenu.get());
    driver.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), kGarageScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(RewardFlowsTest, AWatchedContinueRevivesTheCrashedRunOnceThroughTheCountdown) {
    BootAndStartRun();
    CrashIntoTraffic();
    std::shared_ptr<GameController> run = Run();
    ASSERT_NE(run, nullptr);
    const float distance = run->distance;
    const int32_t coins = Coins();

    Network([](AdNetworkSettings& s) { s.duplicateRewardRate = 1, s.duplicateRewardDelay = 0.5f; });
    ASSERT_TRUE(Up(Over()->btnFree));
    Tap(Over()->btnFree.get());
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    // The game stands still under the ad: its continue offer does not run out behind it.
    bool resultsShown = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            resultsShown |= Up(Over()->imgOver);
            return !GameMgr::Instance->over;
        },
        kRewardedSeconds + 5));
    EXPECT_FALSE(resultsShown);
    EXPECT_EQ(AdScreen::OpenCount(), 0);

    // Revived once the ad is gone: the game-over screen is down and the run restarts
    // through its two-second countdown.
    EXPECT_FALSE(Over()->UIRoot->activeInHierarchy());
    EXPECT_EQ(Run(), run);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    driver.RunFor(1.5);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(PlayUntil([] { return Time::timeScale() == 1.0f; }, 1));
    ASSERT_TRUE(UntilAdDone(5));

    // The car is back on the road and drives on from where it was, and the run's
    // figures are intact; the duplicate report changed nothing.
    LineCarControl* car = run->lineCarControl.get();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(GameMgr::Instance->over);
    EXPECT_GE(run->distance, distance);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), 1);
    const float z = car->transform()->position().z;
    Input::FeedKey(KeyCode::W, true);
    ASSERT_TRUE(PlayUntil([&] { return car->CurrentSpeed > 80 || GameMgr::Instance->over; }, 10)) << car->CurrentSpeed;
    EXPECT_FALSE(GameMgr::Instance->over);
    EXPECT_GT(car->transform()->position().z, z + 20);
    EXPECT_LT(std::fabs(car->transform()->position().y), 2.0f);
}

// The garage's not-enough-coins window: its free-coins button watches a rewarded ad and
// the coins arrive once, behind the window, on the screen that opened it.
class CoinsScreen : public MonoBehaviour, public IGetCoinsUpdate {
public:
    int redraws = 0;
    void UpdateCoins(bool) override { ++redraws; }
};

TEST_F(RewardFlowsTest, TheFreeCoinsOfTheNotEnoughCoinsWindowArriveOnceFromAWatchedAd) {
    StartScene::ContinueTo(kGarageScene);
    SceneManager::LoadSceneNow(kStartScene);
    ASSERT_TRUE(driver.RunUntil([] { return SceneManager::activeSceneName() == kGarageScene; }, 30 * kFps));
    Canvas* canvas = ScreenLayout::CreateCanvas("CoinsCanvas", 10);
    MessageWindow* window = MessageWindowLayout::Build(canvas->transform());
    window->Init();
    auto* screen = GameObject::Create("CarsView")->AddComponent<CoinsScreen>();
    driver.Step();
    const int32_t before = Coins();

    // Every reward reported twice, and a viewer who leaves half way first.
    Network([](AdNetworkSettings& s) { s.duplicateRewardRate = 1, s.duplicateRewardDelay = 0.5f, s.viewer = ViewerBehaviour::Skip; });
    window->ShowMessageTangKuang(nullptr, screen);
    Tap(window->btnFree.get());
    ASSERT_TRUE(UntilAdDone(kRewardedSeconds + 10));
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(screen->redraws, 0);

    Network([](AdNetworkSettings& s) { s.viewer = ViewerBehaviour::Watch; });
    driver.RunFor(3);   // the next ad loads
    Tap(window->btnFree.get());
    EXPECT_EQ(AdScreen::OpenCount(), 1);
    ASSERT_TRUE(UntilAdDone(kRewardedSeconds + 10));
    driver.RunFor(2);
    const int32_t paid = Coins() - before;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(StoredCoins(), Coins());
    EXPECT_EQ(screen->redraws, 1);
    EXPECT_TRUE(window->gameObject()->activeSelf()) << "the window stays open";
    EXPECT_EQ(SimulatedAdNetwork::RewardsEarned(), 1);
}

}  // namespace
