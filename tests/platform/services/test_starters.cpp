/*
 * Checks the small services a game starts up with: the dependency check, the store review flow,
 * and the components that start the social and analytics SDKs. These keep their state in statics,
 * so the fixture resets both SDKs before a test, and tests that change other settings put them
 * back at their end. The starters act as soon as they are added, with no frame in between.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/services/DependencyCheck.h"
#include "platform/services/GameAnalyticsSdk.h"
#include "platform/services/GameAnalyticsSettings.h"
#include "platform/services/GameAnalyticsStarter.h"
#include "platform/services/ReviewManager.h"
#include "platform/services/SocialSdk.h"
#include "platform/services/SocialStarter.h"
#include "tests/platform/services/ServiceTest.h"

namespace {
class StartersTest : public ServiceTest {
protected:
    // The base runs first so that the engine and data folder are fresh before the SDK flags are
    // cleared.
    void SetUp() override {
        ServiceTest::SetUp();
        SocialSdk::Reset();
        GameAnalyticsSdk::Reset();
    }
};

TEST_F(StartersTest, TheDependencyCheckAnswersItsConfiguredStatusFromAnotherThread) {
    EXPECT_EQ(DependencyCheck::Parse("Available"), DependencyStatus::Available);
    EXPECT_EQ(DependencyCheck::Parse("UnavailableMissing"), DependencyStatus::UnavailableMissing);
    // Text that names no known status is read as UnavailableOther, not as an error.
    EXPECT_EQ(DependencyCheck::Parse("whatever"), DependencyStatus::UnavailableOther);
    // This reads the setting before the loop below changes it, so it holds only while other tests
    // leave the answer at its default.
    EXPECT_EQ(DependencyCheck::Answer(), DependencyStatus::Available);   // the packaged settings

    for (DependencyStatus configured : {DependencyStatus::Available, DependencyStatus::UnavailableUpdating}) {
        DependencyCheck::Answer(configured);
        std::atomic<bool> answered{false};
        DependencyStatus got{};
        std::thread::id on;
        DependencyCheck::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            got = s;
            on = std::this_thread::get_id();
            // Set last: once the polling thread sees this atomic as true, the plain writes to the
            // status and thread id before it are visible too.
            answered = true;
        });
        ASSERT_TRUE(Pump([&] { return answered.load(); }));
        EXPECT_EQ(got, configured);
        EXPECT_NE(on, std::this_thread::get_id());
    }
    // The answer is static, so it is put back for the tests that follow.
    DependencyCheck::Answer(DependencyStatus::Available);
}

TEST_F(StartersTest, TheReviewFlowOpensTheStorePageOfThisApp) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ReviewManager manager;
    auto request = manager.RequestReviewFlow();
    // Both operations are finished on return, so no frames need to be run. The result of the
    // request is then handed to the launch.
    ASSERT_TRUE(request->isDone);
    ASSERT_EQ(request->Error, ReviewErrorCode::NoError);
    auto launch = manager.LaunchReviewFlow(*request->result);
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + Application::identifier()});

    // An opener that returns false stands for a page that could not be opened, and the launch
    // turns that into an error.
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_EQ(manager.LaunchReviewFlow(*request->result)->Error, ReviewErrorCode::ErrorLaunchingFlow);
    // Removes the test's opener, so no later call reaches a lambda belonging to this test.
    Application::SetUrlOpener(nullptr);
}

TEST_F(StartersTest, TheSocialStarterStartsOnceReportsActivationsAndFreezesTheGameWhileCovered) {
    auto* go = GameObject::Create("SDKMgr");
    go->AddComponent<SocialStarter>();
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::activations(), 1);
    go->AddComponent<SocialStarter>();   // already initialised: only an activation
    EXPECT_EQ(SocialSdk::activations(), 2);

    // Hiding the game sets the time scale to 0, which stops scaled time, and showing it again sets
    // the scale back to 1.
    SocialSdk::GameShown(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    SocialSdk::GameShown(true);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StartersTest, TheGameAnalyticsStarterInitialisesItsSdk) {
    GameObject::Create("SDKMgr")->AddComponent<GameAnalyticsStarter>();
    EXPECT_TRUE(GameAnalyticsSdk::IsInitialized());

    // The template has to be registered before it can be loaded by its name.
    GameAnalyticsSettings::RegisterDefaultTemplate();
    const Template* settings = Resources::LoadTemplate(GameAnalyticsSettings::kTemplate);
    ASSERT_NE(settings, nullptr);
    GameObject* go = Instantiate(*settings);
    ASSERT_NE(go, nullptr);
    ASSERT_NE(go->GetComponent<GameAnalyticsSettings>(), nullptr);
    // The version is compared on the created instance, not on the template it was made from.
    EXPECT_EQ(go->GetComponent<GameAnalyticsSettings>()->buildVersion, Application::version());
}
}  // namespace
