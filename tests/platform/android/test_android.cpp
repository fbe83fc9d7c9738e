/*
 * Checks both directions of the talk between the game and its Android host as it runs on a
 * desktop. Calls by Java class and member name are answered by the classes DesktopHost installs
 * from its settings, so each of those tests installs the host before its first look-up. Messages
 * the other way are queued from any thread and reach their listener when the main loop steps.
 * LogCapture shows what was logged for bad settings, unknown names and a receiver that has gone.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/android/AndroidJava.h"
#include "platform/android/DesktopHost.h"
#include "platform/android/HostMessages.h"
#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace {
TEST(DesktopHostClasses, AnswerFromSettings) {
    Debug::console(false);
    DesktopHost::Install();
    AndroidJavaObject consent("com.admob.eu.consent.AdMobEUConsent");
    EXPECT_FALSE(consent.GetStatic<bool>("isLocationInEea"));
    // The answer is there as soon as the call returns: bConsentUpdated is read on the next line
    // with no frame stepped between.
    consent.Call("checkConsentStatus");
    EXPECT_TRUE(consent.GetStatic<bool>("bConsentUpdated"));
    consent.Call("setConsentStatusP");
    EXPECT_TRUE(DesktopHost::personalizedAdsAccepted());
    consent.Call("setConsentStatusNonP");
    EXPECT_FALSE(DesktopHost::personalizedAdsAccepted());
    EXPECT_EQ(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<std::string>("privacyPolicyUrl"),
              "https://rushlane.example.com/privacy");
}

// A settings file holding the wrong types starts the host on the defaults, with a line
// per bad key, instead of ending the start-up.
TEST(DesktopHostClasses, WrongTypedSettingsReadAsMissing) {
    Debug::console(false);
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("rl-host-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Settings");
    std::ofstream(dir / "Settings" / "AndroidHost.json") << R"({"isLocationInEea": "yes", "privacyPolicyUrl": 7})";
    // The directory must be searchable before Install, which reads the settings and logs the two
    // wrong types.
    Resources::AddSearchPath(dir.string());
    LogCapture log;
    EXPECT_NO_THROW(DesktopHost::Install());
    fs::remove_all(dir);   // later look-ups fall through to the shipped settings
    EXPECT_FALSE(AndroidJavaClass("com.admob.eu.consent.AdMobEUConsent").GetStatic<bool>("isLocationInEea"));
    EXPECT_EQ(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<std::string>("privacyPolicyUrl"),
              "https://rushlane.example.com/privacy");
    EXPECT_TRUE(log.Contains("isLocationInEea should be true or false but is string"));
    EXPECT_TRUE(log.Contains("privacyPolicyUrl should be a text but is number"));
}

TEST(DesktopHostClasses, UnknownClassesAndMembersLogAndGiveDefaults) {
    Debug::console(false);
    DesktopHost::Install();
    LogCapture log;
    EXPECT_FALSE(AndroidJavaClass("no.such.Class").GetStatic<bool>("x"));
    EXPECT_EQ(AndroidJavaClass("qb.qbsdk.ads.AdsId").GetStatic<int>("privacyPolicyUrl"), 0);   // wrong type
    AndroidJavaObject("qb.qbsdk.AdsManager").Call("nothing");
    // Three accesses are made above but exactly two lines with this prefix are expected, so an
    // access added here can change the count.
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
    // Joining first means both messages are sent before got is read, so the empty check below is
    // no race.
    host.join();
    EXPECT_TRUE(got.empty());   // nothing runs on the host's thread
    driver.Step();
    EXPECT_EQ(got, (std::vector<std::string>{"Reward", "AdmobFullOpened"}));
    LogCapture log;
    Destroy(receiver);
    driver.Step();
    HostMessages::Send("AndroidRecMsg", "ReceiveFromAndroid", "Reward");
    driver.Step();
    EXPECT_EQ(got.size(), 2u);
    EXPECT_TRUE(log.Contains("no receiver"));
}
}  // namespace
