// The older consent component and its panel: asking the host once per installation,
// polling until it knows, and the panel for an undecided user inside the area.
#include <gtest/gtest.h>

#include "platform/android/AndroidJava.h"
#include "platform/android/DesktopHost.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/prefs/PlayerPrefs.h"
#include "sdk/consent/ConsentAdmob.h"
#include "sdk/consent/ConsentUI.h"
#include "tests/sdk/support/SdkTest.h"

namespace {

// Drives the component against a simulated Android host and records its log lines, which the tests
// use as a trace of the steps it took.
class OlderConsentTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        DesktopHost::Install();
        // Cleared after the install, so the call list holds only what the test itself causes.
        AndroidHost::ClearCalls();
        ConsentAdmob::adMobEUConsent.reset();
        ConsentAdmob::LogSink = [this](const std::string& line) { lines.push_back(line); };
        ConsentUI::RegisterDefaultTemplate();
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to be cleared before the fixture goes away; a
        // later log line would otherwise write through a dangling pointer.
        ConsentAdmob::LogSink = nullptr;
        // Installs the desktop host again to replace a consent class that a test registered in its
        // place.
        DesktopHost::Install();
        SdkTest::TearDown();
    }
    // A host that answers the location check only when told to.
    void SlowHost(bool inEea) {
        // Works on a copy and registers it back, so the class keeps its other methods.
        // checkConsentStatus does nothing here, which leaves bConsentUpdated false until
        // HostAnswers sets it.
        HostClass consent = *AndroidHost::Find(ConsentAdmob::kConsentClass);
        consent.statics["bConsentUpdated"] = false;
        consent.statics["isLocationInEea"] = inEea;
        consent.methods["checkConsentStatus"] = [](const std::vector<HostValue>&) -> HostValue { return {}; };
        AndroidHost::Register(ConsentAdmob::kConsentClass, consent);
    }
    // Changes the registered class in place, so the component sees the new value at its next poll
    // and not at once.
    static void HostAnswers() { AndroidHost::Find(ConsentAdmob::kConsentClass)->statics["bConsentUpdated"] = true; }

    ConsentUI* Panel() { return Instantiate<ConsentUI>(*Resources::LoadTemplate(ConsentUI::kTemplate)); }
    ConsentAdmob* Start() { return GameObject::Create("ConsentAdmob")->AddComponent<ConsentAdmob>(); }
    // Counts whole lines that match exactly, so the case of True and False matters.
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    std::vector<std::string> lines;
};

// The flag is read once at the start and then every 2 s. By 4.1 s that makes three False lines,
// from 0, 2 and 4 s. The host answers then, the poll at 6 s logs True, and polling ends.
TEST_F(OlderConsentTest, AFirstStartOutsideTheAreaPollsUntilTheHostKnows) {
    SlowHost(false);
    ConsentUI* panel = Panel();
    Start();
    EXPECT_EQ(lines.at(0), "No Where");
    EXPECT_EQ(Count("bConsentUpdated:False"), 1);
    driver.RunFor(4.1);   // polled at 2 s and 4 s
    EXPECT_EQ(Count("bConsentUpdated:False"), 3);
    HostAnswers();
    driver.RunFor(2);
    EXPECT_EQ(Count("bConsentUpdated:True"), 1);
    EXPECT_EQ(Count("isLocationInEea:False"), 1);
    EXPECT_EQ(PlayerPrefs::GetString(ConsentAdmob::isLocationInEeaStr, ""), "false");
    EXPECT_FALSE(panel->consentObj->activeSelf());
    driver.RunFor(6);
    EXPECT_EQ(Count("bConsentUpdated:True"), 1);   // no more polling
    EXPECT_NE(std::find(AndroidHost::calls().begin(), AndroidHost::calls().end(),
                        std::string(ConsentAdmob::kConsentClass) + "#checkConsentStatus()"),
              AndroidHost::calls().end());

    // A later start knows the answer and asks nothing.
    Engine::Get().Reset();
    // The engine reset takes the objects away but the preferences stay, which stands for a restart
    // of the game. Old lines and calls are cleared so that only the second start is seen.
    lines.clear();
    AndroidHost::ClearCalls();
    Start();
    EXPECT_EQ(lines, std::vector<std::string>{"No Location In Eea"});
    driver.RunFor(3);
    EXPECT_EQ(Count("bConsentUpdated:False"), 0);
    // The stored "false" settles the question, so the host must not be called at all.
    EXPECT_TRUE(AndroidHost::calls().empty());
}

// The host answers only after Start, so the first read finds nothing and the panel comes up from
// the poll at 2 s; 2.1 s is just enough to include it.
TEST_F(OlderConsentTest, AHostThatFindsTheUserInTheAreaBringsUpThePanelWithoutItsCloseButton) {
    SlowHost(true);
    ConsentUI* panel = Panel();
    Start();
    HostAnswers();
    driver.RunFor(2.1);
    EXPECT_EQ(Count("isLocationInEea:True"), 1);
    EXPECT_EQ(Count("ShowConsent"), 1);
    EXPECT_TRUE(ConsentAdmob::isLocationInEea);
    EXPECT_TRUE(panel->consentObj->activeSelf());
    EXPECT_FALSE(panel->closeObj->activeSelf());
}

// The stored "true" is written before Start, so the panel comes up at once with no poll. It has no
// close button, which leaves the player with only the yes and no choices.
TEST_F(OlderConsentTest, AnInAreaStartWithNoStoredChoiceShowsThePanelWithoutItsCloseButton) {
    PlayerPrefs::SetString(ConsentAdmob::isLocationInEeaStr, "true");
    ConsentUI* panel = Panel();
    Start();
    EXPECT_EQ(lines, (std::vector<std::string>{"Location In Eea", "Location In Eea NO Set"}));
    EXPECT_TRUE(panel->consentObj->activeSelf());
    EXPECT_FALSE(panel->closeObj->activeSelf());
    EXPECT_EQ(ConsentUI::consentUI.get(), panel);
}

// stored looks reversed because the preference records whether non-personalised ads are wanted:
// yes stores "false" and no stores "true".
struct ChoiceCase {
    bool yes;
    const char* hostCall;
    const char* stored;
};

class ConsentChoiceTest : public OlderConsentTest, public ::testing::WithParamInterface<ChoiceCase> {};

// One choice must show up in four places: the panel goes down, the preference is written, the host
// method is called and the desktop host's own state follows.
TEST_P(ConsentChoiceTest, AChoiceTellsTheHostStoresItAndHidesThePanel) {
    PlayerPrefs::SetString(ConsentAdmob::isLocationInEeaStr, "true");
    ConsentUI* panel = Panel();
    Start();
    GetParam().yes ? panel->ConsentYes() : panel->ConsentNo();
    EXPECT_FALSE(panel->consentObj->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetString(ConsentAdmob::mShowNonPersonalizedAdRequestsStr, ""), GetParam().stored);
    EXPECT_NE(std::find(AndroidHost::calls().begin(), AndroidHost::calls().end(),
                        std::string(ConsentAdmob::kConsentClass) + "#" + GetParam().hostCall + "()"),
              AndroidHost::calls().end());
    EXPECT_EQ(DesktopHost::personalizedAdsAccepted(), GetParam().yes);
    // The log writes the value as False or True, while the preference holds it in lower case.
    EXPECT_EQ(Count(std::string("setIsShowNonPersonalizedAdRequests:") + (GetParam().yes ? "False" : "True")), 1);

    // Decided: a later in-area start leaves the panel down.
    Engine::Get().Reset();
    // A new panel is needed because the reset removed the first one. It stays down although the
    // stored location is still inside the area, since a choice is now stored too.
    ConsentUI* later = Panel();
    Start();
    EXPECT_FALSE(later->consentObj->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Choices, ConsentChoiceTest,
                         ::testing::Values(ChoiceCase{true, "setConsentStatusP", "false"},
                                           ChoiceCase{false, "setConsentStatusNonP", "true"}));

// Works on the panel alone, without the component, so showing and hiding it must not depend on a
// start having run.
TEST_F(OlderConsentTest, ThePanelShowsItsCloseButtonOnlyWhenAskedAndLinksTheHostsPrivacyPage) {
    ConsentUI* panel = Panel();
    panel->ShowConsent(true, true);
    EXPECT_TRUE(panel->closeObj->activeSelf());
    panel->ConsentClose();
    EXPECT_FALSE(panel->consentObj->activeSelf());
    panel->ConsentAbout();
    EXPECT_EQ(opened, std::vector<std::string>{"https://rushlane.example.com/privacy"});
}

// The class is found but has no methods to call. The preference must still be written, so the
// player's choice does not depend on the host taking it.
TEST_F(OlderConsentTest, AHostWithoutTheConsentClassChangesNothingStored) {
    AndroidHost::Register(ConsentAdmob::kConsentClass, HostClass{});   // registered, but answers nothing
    ConsentAdmob::setIsShowNonPersonalizedAdRequests(true);
    EXPECT_EQ(PlayerPrefs::GetString(ConsentAdmob::mShowNonPersonalizedAdRequestsStr, ""), "true");
}

}  // namespace
