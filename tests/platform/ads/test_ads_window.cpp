// Ads as a player sees them in a real window (under Xvfb): a banner strip at its position
// over the game, and a full-screen rewarded ad with the advertiser's picture, its
// countdown, its close button and the test-ad marking.
// RUSHLANE_TEST_SHOTS=DIR keeps the captures there as PNG files, to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/RewardedAd.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/platform/render/WindowFixture.h"
#include "tests/support/AdNetworkPresets.h"

namespace {
constexpr Color kGame{0.2f, 0.55f, 0.3f, 1};   // what the game below shows
constexpr float kRewardedSeconds = 4;

class AdsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SimulatedAdNetwork::Reset();
        SimulatedAdNetwork::Configure(DeterministicNetwork(5, ViewerBehaviour::Player, kRewardedSeconds));
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->clearFlags(CameraClearFlags::SolidColor);
        camera->backgroundColor(kGame);
    }
    void TearDown() override {
        WindowTest::TearDown();
        SimulatedAdNetwork::Reset();
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        return Capture(name);
    }
    // Share of the pixels of a rectangle (fractions of the window, top-left origin) that
    // show something other than the game.
    static double Covered(const Texture2D& img, float x0, float y0, float x1, float y1) {
        int n = 0, covered = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y)
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x, ++n)
                covered += Near(img.GetPixel(x, y), kGame) ? 0 : 1;
        return n ? static_cast<double>(covered) / n : 0;
    }
};

TEST_F(AdsWindowTest, ABannerStripShowsAtTheBottomOverTheGame) {
    auto banner = BannerView::Create("rushlane-test-banner", AdSize::Banner, AdPosition::Bottom);
    banner->LoadAd(AdRequest());
    driver.RunFor(1.5);
    ASSERT_TRUE(banner->IsVisible());
    auto shot = Shot("banner");
    ASSERT_TRUE(shot);
    // The strip: centred at the bottom edge; the rest of the screen is the game's.
    EXPECT_GT(Covered(*shot, 0.4f, 0.95f, 0.6f, 1.0f), 0.9);
    EXPECT_EQ(Covered(*shot, 0.0f, 0.0f, 1.0f, 0.8f), 0.0);
    EXPECT_EQ(Covered(*shot, 0.0f, 0.9f, 0.15f, 1.0f), 0.0);

    banner->Hide();
    driver.Step();
    auto hidden = Shot("banner_hidden");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(Covered(*hidden, 0.0f, 0.0f, 1.0f, 1.0f), 0.0);
}

TEST_F(AdsWindowTest, ARewardedAdCoversTheGameWithItsPictureMarkingCountdownAndCloseButton) {
    std::shared_ptr<RewardedAd> ad;
    RewardedAd::Load("rushlane-test-rewarded", AdRequest(),
                     [&](std::shared_ptr<RewardedAd> loaded, std::optional<AdError>) { ad = loaded; });
    driver.RunFor(1.5);
    ASSERT_TRUE(ad);
    bool earned = false;
    ad->Show([&](RewardItem) { earned = true; });
    driver.RunFor(1);
    AdScreen* screen = ad->Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->earned());
    auto shot = Shot("rewarded");
    ASSERT_TRUE(shot);
    EXPECT_EQ(Covered(*shot, 0.0f, 0.0f, 1.0f, 1.0f), 1.0);   // nothing of the game shows
    // The advertiser's picture fills the middle and is not one flat colour.
    const Color centre = shot->GetPixel(kWidth / 2, kHeight / 2);
    int differ = 0;
    for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 4) differ += Near(shot->GetPixel(x, kHeight / 3), centre) ? 0 : 1;
    EXPECT_GT(differ, 0);

    // The marking on the picture's top-left corner: yellow letters on a dark plate.
    int marking = 0;
    for (int y = kHeight / 10; y < kHeight / 6; ++y)
        for (int x = kWidth / 8; x < kWidth / 4; ++x) {
            Color c = shot->GetPixel(x, y);
            marking += c.r > 0.6f && c.g > 0.5f && c.b < 0.4f ? 1 : 0;
        }
    EXPECT_GT(marking, 10) << "no test-ad marking";
    // The close button at the top right: white.
    int close = 0;
    for (int y = 0; y < kHeight / 8; ++y)
        for (int x = kWidth * 9 / 10; x < kWidth; ++x) close += Near(shot->GetPixel(x, y), Color::white(), 0.1f) ? 1 : 0;
    EXPECT_GT(close, 50) << "no close button";

    driver.RunFor(kRewardedSeconds);
    EXPECT_TRUE(earned);
    auto done = Shot("rewarded_earned");
    ASSERT_TRUE(done);
    // The countdown line at the top left now says the reward is earned.
    int changed = 0;
    for (int y = 0; y < kHeight / 10; ++y)
        for (int x = 0; x < kWidth / 4; ++x) changed += Near(shot->GetPixel(x, y), done->GetPixel(x, y)) ? 0 : 1;
    EXPECT_GT(changed, 20);

    screen->Close();
    driver.Step(2);
    auto gone = Shot("rewarded_closed");
    ASSERT_TRUE(gone);
    EXPECT_EQ(Covered(*gone, 0.0f, 0.0f, 1.0f, 1.0f), 0.0);
}

}  // namespace
