// The network's settings: the packaged file and the `--ads` option text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Resources.h"

namespace {

// Cross-checks two packaged resources: Load reads the network's own settings, while the unit ids
// come from the Settings/QbSDK resource. An id changed in one and not in the other fails here.
TEST(AdNetworkSettingsTest, ThePackagedSettingsServeTheGamesTestAndReleaseUnits) {
    AdNetworkSettings s = AdNetworkSettings::Load();
    auto sdk = Resources::LoadJson("Settings/QbSDK");
    ASSERT_TRUE(sdk);
    // The SDK's test ids are the network's test units, format by format.
    const std::pair<const char*, AdFormat> tests[] = {{"t_BannerID1", AdFormat::Banner},
                                                      {"t_BannerID2_1", AdFormat::Banner},
                                                      {"t_InterstitialAdID1", AdFormat::Interstitial},
                                                      {"t_RewardedAdID1", AdFormat::Rewarded},
                                                      {"t_OpenAdID1", AdFormat::AppOpen}};
    for (auto [key, format] : tests) {
        std::string id = (*sdk)["SDKConfig"][key].get<std::string>();
        EXPECT_TRUE(s.IsTestUnit(id)) << key;
        EXPECT_EQ(s.FormatOf(id), format) << key;
    }
    // Release units must be served but must not count as test units. Only the presence of a format
    // is checked for them, not which one it is.
    for (const char* key : {"r_BannerID1", "r_InterstitialAdID1", "r_RewardedAdID1"}) {
        std::string id = (*sdk)["SDKConfigImp"][key].get<std::string>();
        EXPECT_TRUE(s.FormatOf(id).has_value()) << key;
        EXPECT_FALSE(s.IsTestUnit(id)) << key;
    }
    // An unknown id gives an empty optional rather than some default format.
    EXPECT_FALSE(s.FormatOf("somebody-elses-unit").has_value());
    EXPECT_FALSE(s.advertisers.empty());
    EXPECT_EQ(s.viewer, ViewerBehaviour::Player);   // a person at the window
}

// One option text with the settings expected after it. A refused row repeats the starting values
// 0.5, 2 and Watch, because nothing may have been written.
struct OptionCase {
    const char* option;
    bool ok;
    float fill, latency;
    ViewerBehaviour viewer;
};

class AdsOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AdsOptionTest, TheAdsOptionChangesOnlyWhatItNamesAndRefusesBadPairsWhole) {
    AdNetworkSettings s;
    // The starting values are set here so that the rows expecting no change do not depend on the
    // defaults of the struct.
    s.fillRate = 0.5f;
    s.latency = 2;
    s.viewer = ViewerBehaviour::Watch;
    // Apply returns the error text, or an empty optional when the whole option was accepted, hence
    // the negation in the next check.
    std::optional<std::string> error = s.Apply(GetParam().option);
    EXPECT_EQ(!error, GetParam().ok) << error.value_or("");
    EXPECT_FLOAT_EQ(s.fillRate, GetParam().fill);
    EXPECT_FLOAT_EQ(s.latency, GetParam().latency);
    EXPECT_EQ(s.viewer, GetParam().viewer);
    if (error) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(error->rfind("--ads: ", 0), 0u);
    }
}

// The row "fill=0.2,latency=-1" has a good first pair, yet fill must stay 0.5: one bad pair
// discards those before it. An empty option and a trailing comma are accepted.
INSTANTIATE_TEST_SUITE_P(
    Options, AdsOptionTest,
    ::testing::Values(OptionCase{"fill=0.25,latency=3,user=skip", true, 0.25f, 3, ViewerBehaviour::Skip},
                      OptionCase{"user=close", true, 0.5f, 2, ViewerBehaviour::Close},
                      OptionCase{"", true, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"fill=1,", true, 1, 2, ViewerBehaviour::Watch},
                      OptionCase{"fill=1.5", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"fill=0.2,latency=-1", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"latency=soon", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"user=sleep", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"speed=3", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"fill", false, 0.5f, 2, ViewerBehaviour::Watch},
                      OptionCase{"seed=12x", false, 0.5f, 2, ViewerBehaviour::Watch}));

TEST(AdNetworkSettingsTest, AHeadlessRunWatchesEveryAdInLockStepUnlessTold) {
    ASSERT_FALSE(SimulatedAdNetwork::ConfigureHeadless("fill=0.5,seed=99"));
    EXPECT_EQ(SimulatedAdNetwork::Settings().viewer, ViewerBehaviour::Watch);
    EXPECT_EQ(SimulatedAdNetwork::Settings().delivery, AdDelivery::Lockstep);
    EXPECT_FLOAT_EQ(SimulatedAdNetwork::Settings().fillRate, 0.5f);
    EXPECT_EQ(SimulatedAdNetwork::Settings().seed, 99u);
    // The option replaces the Watch a headless run otherwise starts with.
    ASSERT_FALSE(SimulatedAdNetwork::ConfigureHeadless("user=skip"));
    EXPECT_EQ(SimulatedAdNetwork::Settings().viewer, ViewerBehaviour::Skip);
    std::optional<std::string> bad = SimulatedAdNetwork::ConfigureHeadless("fill=2");
    ASSERT_TRUE(bad);
    // The refused call leaves the Skip of the previous call in place; it does not fall back to
    // Watch.
    EXPECT_EQ(SimulatedAdNetwork::Settings().viewer, ViewerBehaviour::Skip);   // unchanged
    // The settings belong to the network, not to this test, and there is no fixture here to clear
    // them for the next one.
    SimulatedAdNetwork::Reset();
}

}  // namespace
