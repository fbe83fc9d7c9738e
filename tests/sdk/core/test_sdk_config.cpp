/*
 * Checks how the ad SDK's settings are chosen: by mode, by the game's overrides and by a parsed
 * configuration text. Most tests work on the shared object from SDKConfig::Instance(), whose mode
 * switch decides which set of identifiers the same properties return. A plain SDKConfig shows the
 * defaults beneath the game's values, and a small subclass shows that the properties read through
 * virtual functions. Reset replaces the shared object instead of changing it. The parser is tested
 * apart from all this, on text alone.
 */
#include <gtest/gtest.h>

#include "sdk/core/AppConfig.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SDKConfigImp.h"
#include "tests/sdk/support/SdkTest.h"

namespace {
// Holds the shared object by shared_ptr, so config stays valid in a test even after Reset has put
// another in its place.
class SdkConfigTest : public SdkTest {
protected:
    std::shared_ptr<SDKConfig> config;
    void SetUp() override {
        SdkTest::SetUp();
        config = SDKConfig::Instance();
    }
};

// Both banner properties give the same test identifier, though release mode has a value for the
// first and none for the second.
TEST_F(SdkConfigTest, TestModeAnswersWithTheNetworksTestIdentifiers) {
    config->IsTest(true);
    EXPECT_EQ(config->BannerID1(), "rushlane-test-banner");
    EXPECT_EQ(config->BannerID2_1(), "rushlane-test-banner");
    EXPECT_EQ(config->OpenAdID1(), "rushlane-test-appopen");
    EXPECT_EQ(config->InterstitialAdID1(), "rushlane-test-interstitial");
    EXPECT_EQ(config->RewardedAdID1(), "rushlane-test-rewarded");
    EXPECT_EQ(config->PackageName(), "com.rushlane.qbsdk.test");
    for (bool test : {true, false}) {   // cross-promotion ids are the same in both modes
        config->IsTest(test);
        EXPECT_EQ(config->SelfAds_BannerID(), "SelfAd_Banner");
        EXPECT_EQ(config->SelfAds_InterstitialAdID(), "SelfAd_Inters");
        EXPECT_EQ(config->SelfAds_RewardedAdID(), "SelfAd_Reward");
    }
}

// An empty optional means that the game has no such ad unit, which differs from a unit whose
// identifier is an empty string.
TEST_F(SdkConfigTest, ReleaseModeUsesThisGamesValues) {
    EXPECT_FALSE(config->IsTest());
    EXPECT_EQ(config->BannerID1(), "rushlane-banner-1");
    EXPECT_EQ(config->BannerID2_1(), std::nullopt);
    EXPECT_EQ(config->OpenAdID1(), std::nullopt);   // no app-open unit for this game
    EXPECT_EQ(config->InterstitialAdID1(), "rushlane-interstitial-1");
    EXPECT_EQ(config->RewardedAdID1(), "rushlane-rewarded-1");
    EXPECT_EQ(config->PackageName(), "com.rushlane.game");
    EXPECT_EQ(config->Url_Privacy(), "https://rushlane.example.com/privacy");
    EXPECT_EQ(config->ServiceLink(), "https://rushlane.example.com/privacy");
}

TEST_F(SdkConfigTest, TheGamesLayoutOverridesTheSdkDefaults) {
    // Built directly, so it has the SDK's defaults without the game's overrides. The banner
    // position shows the difference: Bottom here, Top in the shared object.
    SDKConfig base;
    EXPECT_EQ(base.BannerAdPosition(), AdPosition::Bottom);
    EXPECT_EQ(config->BannerAdPosition(), AdPosition::Top);
    EXPECT_EQ(config->BannerAdPosition_2(), AdPosition::Top);
    EXPECT_EQ(config->BannerSize(), AdSize::Banner);
    EXPECT_EQ(config->BannerSize_2(), AdSize::MediumRectangle);
    EXPECT_TRUE(config->IsBannerLoadedShow());
    EXPECT_FALSE(config->IsBannerLoadedShow_2());
    EXPECT_TRUE(config->IsLoadReward_AtStartGame());
    EXPECT_TRUE(config->IsLoadReward_AtClose());
    EXPECT_EQ(config->Interstitial_LoadAd_Time(), 20.0f);
    EXPECT_EQ(config->Reward_LoadAd_Time(), 20.0f);
    EXPECT_EQ(config->AppOpen_LoadAd_Time(), 30.0f);
    EXPECT_EQ(config->AppOpenScreenOrientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_NE(base.Url_Privacy(), config->Url_Privacy());
}

// A game's override is what the identifier properties read.
class OwnTestBanner : public SDKConfigImp {
public:
    // BannerID1() has to get its test value by calling this function; a copy taken from the base
    // class would miss the override.
    UnitId t_BannerID1() const override { return "own-test-banner"; }
    // Declaring only the getter would hide the setter of the same name. This one ignores its
    // argument, so the identifier stays fixed.
    void t_BannerID1(const UnitId&) override {}
};

TEST_F(SdkConfigTest, IdentifiersReadThroughOverrides) {
    OwnTestBanner own;
    // Test mode comes first, because the overridden value is read only in that mode.
    own.IsTest(true);
    EXPECT_EQ(own.BannerID1(), "own-test-banner");
}

// A new object takes the old one's place, back in release mode and still of the game's type. The
// old one is left as it was, so its holder still sees test mode.
TEST_F(SdkConfigTest, ResetForgetsRunTimeChanges) {
    config->IsTest(true);
    SDKConfig::Reset();
    EXPECT_FALSE(SDKConfig::Instance()->IsTest());
    EXPECT_NE(dynamic_cast<SDKConfigImp*>(SDKConfig::Instance().get()), nullptr);
    EXPECT_TRUE(config->IsTest());   // a holder of the old one keeps it whole
}

TEST(AppConfigParse, OnlyAnObjectWithBothBooleansIsAConfiguration) {
    struct Case {
        const char* text;
        // The pair holds IsTestAd first and LogEnable second, whatever their order in the text.
        // The second case gives LogEnable first and adds an unknown key, and still reads as
        // {false, true}.
        std::optional<std::pair<bool, bool>> parsed;
    };
    const Case cases[] = {
        {R"({"IsTestAd": true, "LogEnable": false})", std::pair{true, false}},
        {R"({"LogEnable": true, "IsTestAd": false, "Other": 1})", std::pair{false, true}},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {"[true, true]", std::nullopt},
        {R"({"IsTestAd": true})", std::nullopt},
        {R"({"IsTestAd": "true", "LogEnable": true})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto config = AppConfig::Parse(c.text);
        // Asserted, so that a wrong verdict ends the test before the comparison below reads an
        // empty c.parsed.
        ASSERT_EQ(config.has_value(), c.parsed.has_value());
        if (config) {
            EXPECT_EQ(config->IsTestAd, c.parsed->first);
            EXPECT_EQ(config->LogEnable, c.parsed->second);
        }
    }
}
}  // namespace
