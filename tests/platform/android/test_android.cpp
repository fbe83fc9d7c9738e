/*
 * Exercises both directions between the game and its Android host on a desktop. Calls going out
 * through the Java wrapper classes are answered by what DesktopHost installs, with defaults for
 * anything unknown. Messages coming in through HostMessages may be sent from any thread, wait for
 * the next engine step, and are then passed to the listener registered under the receiver's name
 * and method.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/android/AndroidJava.h"
#include "platform/android/DesktopHost.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Debug.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST(DesktopHostClasses, AnswerFromSettings) {
    Debug::console(false);
    DesktopHost::Install();
    AndroidJavaObject consent("com.admob.eu.consent.AdMobEUConsent");
    EXPECT_FALSE(consent.GetStatic<bool>("isLocationInEea"));
    consent.Call("checkConsentStatus");
    EXPECT_TRUE(consent.GetStatic<bool>("bConsentUpdated"));
    consent.Call("setConsentStatusP");
    EXPECT_TRUE(DesktopHost::personalizedAdsAccepted());
    consent.Call("setConsentStatusNonP");
    EXPECT_FALSE(DesktopHost::personalizedAdsAccepted());
    EXPECT_EQ(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<std::string>("privacyPolicyUrl"),
              "https://rushlane.example.com/privacy");
}

TEST(DesktopHostClasses, UnknownClassesAndMembersLogAndGiveDefaults) {
    Debug::console(false);
    DesktopHost::Install();
    // Capturing starts after the installation, so only the lookups below are counted.
    LogCapture log;
    EXPECT_FALSE(AndroidJavaClass("no.such.Class").GetStatic<bool>("x"));
    EXPECT_EQ(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<int>("privacyPolicyUrl"), 0);   // wrong type
    AndroidJavaObject("qb.qbsdk.AdsManager").Call("nothing");
    // Three bad uses leave two matching entries, so the count is not one per use.
    EXPECT_EQ(log.Count("AndroidJava:"), 2);
}

TEST_F(EngineTest, HostMessagesArriveOnTheMainLoopFromAnyThread) {
    HostMessages::Install();
    auto* receiver = GameObject::Create("AndroidRecMsg");
    std::vector<std::string> got;
    HostMessages::Listen(receiver, "ReceiveFromAndroid", [&](const std::string& s) { got.push_back(s); });
    std::thread host([] {
        HostMessages::Send("AndroidRecMsg", "ReceiveFromAndroid", "Reward");
        HostMessages::Send("AndroidRecMsg", "ReceiveFromAndroid", "AdmobFullOpened");
    });
    // Joining first means both messages have been sent, so an empty list proves that they are
    // waiting.
    host.join();
    EXPECT_TRUE(got.empty());   // nothing runs on the host's thread
    driver.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"Reward", "AdmobFullOpened"}));
    LogCapture log;
    Destroy(receiver);
    driver.Step();
    // With the receiver gone, the message is logged and dropped: the list stays at two entries.
    HostMessages::Send("AndroidRecMsg", "ReceiveFromAndroid", "Reward");
    driver.Step();
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(log.Contains("no receiver"));
}
}  // namespace
