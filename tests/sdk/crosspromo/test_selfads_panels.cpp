// The cross-promotion panels and units: layouts by screen shape, the rewarded countdown and
// its confirmation, the exit button, banner and icon units, anchoring.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/crosspromo/FullCenterSelfAdsPanel.h"
#include "sdk/crosspromo/FullSelfAdsPanel.h"
#include "sdk/crosspromo/MoreSelfAdsPanel.h"
#include "sdk/crosspromo/SdkSelfAds.h"
#include "tests/sdk/crosspromo/PanelTest.h"

namespace {
using QbSDK::Ad::AdState;
using States = std::vector<AdState>;
using Strings = std::vector<std::string>;

TEST(FullSelfAdsPanelRule, RewardedCountDownSplit) {
    // The values sit on both sides of each limit: below 15 gives 15 seconds, 15 to 29 gives 20,
    // and 30 and above gives 30.
    const std::pair<int, float> cases[] = {{0, 15}, {14, 15}, {15, 20}, {29, 20}, {30, 30}, {99, 30}};
    for (auto [r, seconds] : cases) EXPECT_EQ(FullSelfAdsPanel::RewardCountDown(r), seconds) << r;
}

// The reward callback only counts, so a test can tell no reward, one reward and a repeated one
// apart.
class RewardFormTest : public PanelTest {
protected:
    FullSelfAdsPanel* ShowReward() {
        mgr->ShowRewardSelfAds(Record(), [this] { ++rewards; }, {}, 10);
        // The fixture's screen is landscape, so the horizontal panel is the one that opens. A test
        // in portrait could not use this method.
        return mgr->fullSelfAdsPanelH.get();
    }
    // Frames until the countdown is at or below `left`.
    void RunDownTo(FullSelfAdsPanel* panel, float left) {
        while (panel->CountDown() > left) driver.Step();
    }
    int rewards = 0;
};

TEST_F(RewardFormTest, CountdownRunsOnRealTimeWhileTheGameStandsStill) {
    FullSelfAdsPanel* panel = ShowReward();
    ASSERT_TRUE(panel);
    float length = panel->MaxCountDown();
    // The length depends on a draw, so the test accepts each of the three and runs by the time
    // left instead of a fixed number of frames.
    EXPECT_TRUE(length == 15 || length == 20 || length == 30) << length;
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression}));

    driver.Step(30);
    float left = panel->CountDown();
    // Adds 100 instead of 1, so the final count of 1 also proves that this second callback never
    // replaced the first.
    mgr->ShowRewardSelfAds(Record(), [this] { rewards += 100; }, {}, 10);
    EXPECT_EQ(states.size(), 1u) << "a second show while open is ignored";
    EXPECT_EQ(panel->CountDown(), left);
    EXPECT_FALSE(ActiveAt(panel, "CloseDisable"));

    // The text shows whole seconds rounded down: just under 4.9 reads "4", and half a second reads
    // "0" while the counter is still visible.
    RunDownTo(panel, 4.9f);
    EXPECT_EQ(TextAt(panel, "ImgCountDown/TxtCountDown"), "4");
    RunDownTo(panel, 0.5f);
    EXPECT_EQ(TextAt(panel, "ImgCountDown/TxtCountDown"), "0");
    EXPECT_TRUE(ActiveAt(panel, "ImgCountDown"));
    RunDownTo(panel, 0);
    // One more frame after zero lets the panel hide its counter.
    driver.Step();
    EXPECT_FALSE(ActiveAt(panel, "ImgCountDown"));

    Click(panel, "BtnClose");
    // The reward callback runs within the click, but the OnAdReward state follows a frame later,
    // after OnAdClosed. Code that waits for the state must expect this order.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression, AdState::OnAdClosed})) << "the reward state comes later";
    driver.Step();
    EXPECT_EQ(states.back(), AdState::OnAdReward);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
}

TEST_F(RewardFormTest, GivingUpFreezesTheCountdownAndGivesNoReward) {
    FullSelfAdsPanel* panel = ShowReward();
    // About one second at 60 frames a second. The shortest countdown is 15 seconds, so the close
    // button must ask for confirmation here.
    driver.Step(60);
    Click(panel, "BtnClose");
    ASSERT_TRUE(panel->IsConfirmOpen());
    float left = panel->CountDown();
    // Two seconds with the question open must not change the time left at all. After resuming, ten
    // frames are enough to see it fall again.
    driver.Step(120);
    EXPECT_EQ(panel->CountDown(), left);
    Click(panel, "ImgConfirmWindow/ImgBg/BtnResume");
    EXPECT_FALSE(panel->IsConfirmOpen());
    driver.Step(10);
    EXPECT_LT(panel->CountDown(), left);

    Click(panel, "BtnClose");
    Click(panel, "ImgConfirmWindow/ImgBg/BtnClose");
    // A reward state would come a frame after closing, so a few frames are run before checking
    // that none did.
    driver.Step(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression, AdState::OnAdClosed}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Both the time scale and the sleep setting must be back to normal on this way out too, or the
    // game would stay frozen.
    EXPECT_EQ(Screen::sleepTimeout(), static_cast<int>(SleepTimeout::SystemSetting));
}

TEST_F(PanelTest, InterstitialFormClosesAtOnceAndKeepsTheGameRunning) {
    mgr->ShowFullSelfAds(Record(), {}, 10);
    FullSelfAdsPanel* panel = mgr->fullSelfAdsPanelH.get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->MaxCountDown(), FullSelfAdsPanel::kInterstitialSeconds);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Screen::sleepTimeout(), static_cast<int>(SleepTimeout::NeverSleep));
    // Clicked without a frame in between: this form closes with time still left and never asks.
    Click(panel, "BtnClose");
    EXPECT_FALSE(panel->IsConfirmOpen());
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression, AdState::OnAdClosed}));
    EXPECT_EQ(Analytics::EventList, Strings{"SelfAds_ShowSelfFullAd"});
}

TEST_F(PanelTest, ScreenShapeChoosesTheTemplatesAndEachIsMadeOnce) {
    Screen::SetSize(720, 1280);
    mgr->ShowMoreSelfAd(false, {}, 10);
    ASSERT_TRUE(mgr->moreSelfAdsPanelV);
    EXPECT_FALSE(mgr->moreSelfAdsPanelH);
    EXPECT_EQ(mgr->moreSelfAdsPanelV->gameObject()->name, "MoreSelfAdsPanelVertical");
    // Kept to check later that the same object is shown again and not a new copy.
    MoreSelfAdsPanel* vertical = mgr->moreSelfAdsPanelV.get();
    Click(vertical, "ImgBg/BtnClose");

    Screen::SetSize(1280, 720);
    mgr->ShowMoreSelfAd(false, {}, 10);
    ASSERT_TRUE(mgr->moreSelfAdsPanelH);
    EXPECT_EQ(mgr->moreSelfAdsPanelH->gameObject()->name, "MoreSelfAdsPanelHorizontal");

    Screen::SetSize(720, 1280);
    mgr->ShowMoreSelfAd(false, {}, 10);
    EXPECT_EQ(mgr->moreSelfAdsPanelV.get(), vertical);
    EXPECT_TRUE(vertical->gameObject()->activeInHierarchy());
}

TEST_F(PanelTest, MoreGamesShowsTwoGamesAndOpensTheirStorePages) {
    mgr->ShowMoreSelfAd(false, {}, 10);
    MoreSelfAdsPanel* panel = mgr->moreSelfAdsPanelH.get();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(ActiveAt(panel, "ImgBg/BtnExit"));
    // The games' own pictures are not there: the defaults show.
    EXPECT_EQ(ImageAt(panel, "ImgBg/BtnGame1/Img")->sprite()->texture()->width(), 11);
    // Each slot has its own default, 11 wide for the first and 12 for the second, so swapped
    // pictures would be noticed.
    EXPECT_EQ(ImageAt(panel, "ImgBg/BtnGame2/Img")->sprite()->texture()->width(), 12);
    EXPECT_EQ(ImageAt(panel, "BtnSelfAd/ImgIcon")->sprite()->texture()->width(), 4);
    Analytics::EventList.clear();
    Click(panel, "ImgBg/BtnGame1");
    ASSERT_EQ(opened.size(), 1u);
    // The address must carry the package of the game shown in the first slot. It is read from the
    // panel because the draw decides which game that is.
    EXPECT_NE(opened[0].find("id=" + panel->ImageSelfAd1()->Pacakge), std::string::npos);
    EXPECT_EQ(Analytics::EventList.front(), "SelfAds_ShowMoreSelfAd_Click");
}

TEST_F(PanelTest, ExitQuitsTwoRealSecondsAfterTheClickWithTheSoundOff) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    AudioListener* listener = cam->AddComponent<AudioListener>();
    mgr->ShowMoreSelfAd(true, {}, 10);
    MoreSelfAdsPanel* panel = mgr->moreSelfAdsPanelH.get();
    ASSERT_TRUE(ActiveAt(panel, "ImgBg/BtnExit"));
    // Stops game time, so the exit can only happen if its delay runs on real time.
    Time::timeScale(0);
    Click(panel, "ImgBg/BtnExit");
    EXPECT_FALSE(listener->enabled());
    // At 60 frames a second 114 frames are 1.9 seconds, and the 8 below bring it to about 2.03.
    // The margins on both sides keep the test from hanging on one exact frame.
    driver.Step(114);
    EXPECT_FALSE(Application::quitRequested());
    driver.Step(8);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PanelTest, CentredPanelShowsOneGame) {
    mgr->ShowFullCenterSelfAds(Record(), {}, 10);
    FullCenterSelfAdsPanel* panel = mgr->fullCenterSelfAdsPanelH.get();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->SelfAd1());
    EXPECT_EQ(TextAt(panel, "BtnGame1/TxtName"), panel->SelfAd1()->Name);
    EXPECT_FALSE(mgr->fullSelfAdsPanelH) << "the centred panel has its own copy of the canvas";
    Click(panel, "BtnGame1");
    Click(panel, "BtnClose");
    // A click on the game is reported but leaves the panel open, so OnAdClosed comes only from the
    // close button.
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression, AdState::OnAdClick, AdState::OnAdClosed}));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PanelTest, IconAndBannerAreNoneOnceAdsAreRemoved) {
    AdMgr::Instance()->IsRemoveAds(true);
    // Events recorded before this point are dropped, so the empty list below speaks for these
    // calls alone.
    Analytics::EventList.clear();
    GameObject* parent = GameObject::Create("parent");
    EXPECT_EQ(mgr->ShowSelfAdIcon(AnchorPresets::TopLeft, {10, -10}, parent->transform(), {1, 1, 1}, {}, 10), nullptr);
    EXPECT_EQ(mgr->ShowSelfAdBanner(Record(), parent->transform(), BannerPosition::TOP, BannerSize::Banner, {1, 1, 1}, {}, 10),
              nullptr);
    EXPECT_TRUE(Analytics::EventList.empty());
    EXPECT_EQ(mgr->ShowBannerSelfAdCanvas(Record(), BannerPosition::TOP, BannerSize::Banner, {}, 10), nullptr);
    // The canvas call records its event before it finds that ads are removed, while the two calls
    // above record nothing.
    EXPECT_EQ(Analytics::EventList, Strings{"SelfAds_ShowBannerSelfAdCanvas"});
}

TEST_F(PanelTest, BannerUnitsShowTheirSizesPictureAndRefreshOnRealTime) {
    // The two units differ in both size and position, so the picture and the pivot can be checked
    // against each other.
    SdkSelfAds* medium = mgr->ShowBannerSelfAdCanvas(Record(), BannerPosition::BOTTOM, BannerSize::MediumRectangle, {}, 10);
    SdkSelfAds* banner = mgr->ShowBannerSelfAdCanvas(Record(), BannerPosition::TOP, BannerSize::Banner, {}, 10);
    ASSERT_TRUE(medium && banner);
    EXPECT_EQ(states, (States{AdState::OnAdDidRecordImpression, AdState::OnAdDidRecordImpression}));
    driver.Step();
    EXPECT_EQ(ImageAt(medium, "ImgIcon")->sprite()->texture()->width(), 11) << "the large picture";
    EXPECT_EQ(ImageAt(banner, "ImgIcon")->sprite()->texture()->width(), 4) << "the icon";
    // The pivot is the middle of the lower edge, which fits a unit placed at the bottom.
    EXPECT_EQ(RectTransform::Of(medium->gameObject())->pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(TextAt(banner, "TxtName"), banner->CurrentSelfAd()->Name);

    Analytics::EventList.clear();
    banner->gameObject()->GetComponent<Button>()->onClick.Invoke();
    // One click records three events in this order, the last of them naming the package of the
    // game on show.
    EXPECT_EQ(Analytics::EventList, (Strings{"SelfAds_ShowSelfAdBanner_Click", "SelfAds_ShowBannerSelfAdCanvas_Click",
                                             "Other_Download_" + banner->CurrentSelfAd()->Pacakge}));

    // A new game comes only once more than the refresh time has passed, frozen game or not.
    Time::timeScale(0);
    int draws = 0;
    // Starts after both units have made their first draw, so only refreshes are counted.
    LogCapture log;
    // Nine seconds pass without a draw, and two more take the units past their refresh time. The
    // game is stopped throughout, so game time would never get there.
    driver.Step(9 * 60);
    for (const auto& l : log.lines) draws += l.message.starts_with("SelfAds: TotalWeight:");
    EXPECT_EQ(draws, 0);
    driver.Step(2 * 60);
    // Goes through the whole log again. The sum stays right only because the first pass found
    // nothing.
    for (const auto& l : log.lines) draws += l.message.starts_with("SelfAds: TotalWeight:");
    EXPECT_EQ(draws, 2) << "one draw for each unit";
}

TEST(SetAnchorRule, EveryPreset) {
    struct Case {
        int preset;
        Vector2 min, max;
    };
    // Values that no preset uses, so that presets 9 and 17 can be seen to leave the anchors alone.
    const Vector2 keep{0.3f, 0.7f};
    const Case cases[] = {
        {0, {0, 1}, {0, 1}},         {1, {0.5f, 1}, {0.5f, 1}}, {2, {1, 1}, {1, 1}},       {3, {0, 0.5f}, {0, 0.5f}},
        {4, {0.5f, 0.5f}, {0.5f, 0.5f}}, {5, {1, 0.5f}, {1, 0.5f}}, {6, {0, 0}, {0, 0}},   {7, {0.5f, 0}, {0.5f, 0}},
        {8, {1, 0}, {1, 0}},         {9, keep, keep},           {10, {0, 0}, {0, 1}},      {11, {1, 0}, {1, 1}},
        {12, {0.5f, 0}, {0.5f, 1}},  {13, {0, 1}, {1, 1}},      {14, {0, 0.5f}, {1, 0.5f}}, {15, {0, 0}, {1, 0}},
        {16, {0, 0}, {1, 1}},        {17, keep, keep},
    };
    // These are plain tests without a fixture, so the engine is reset here and again at the end to
    // leave no objects behind.
    Engine::Get().Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        RectTransform* rt = RectTransform::Of(GameObject::Create("r"));
        rt->anchorMin(keep);
        rt->anchorMax(keep);
        SetAnchor(rt, static_cast<AnchorPresets>(c.preset), 12, -7);
        EXPECT_EQ(rt->anchorMin(), c.min);
        EXPECT_EQ(rt->anchorMax(), c.max);
        // The position is set for every preset, including the two that keep the anchors.
        EXPECT_EQ(rt->anchoredPosition(), (Vector2{12, -7}));
    }
    Engine::Get().Reset();
}
}  // namespace
