// The game bridge: game-state notices, the privacy link through the Android-side layer,
// play-services reports and the unlocked tiers, the store and share links, and the
// on-screen log.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "bridge/GameManager.h"
#include "bridge/GameQb.h"
#include "bridge/LogsQb.h"
#include "platform/android/AndroidJava.h"
#include "platform/android/DesktopHost.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/services/GameServices.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Text.h"
#include "progress/Player.h"
#include "progress/PlayServicesIds.h"
#include "progress/PlayerManager.h"
#include "run/controller/AchievementUnlock.h"
#include "tests/progress/ContextFixture.h"

namespace {

class GameBridgeTest : public ContextTest {
protected:
    void SetUp() override {
        ContextTest::SetUp();
        DesktopHost::Install();
        // Installing the host may itself leave calls in the record, so it is emptied last; the
        // tests then see just the calls they cause, and one of them relies on the record being
        // empty.
        AndroidHost::ClearCalls();
    }
    // Compares the whole recorded text, class, method and brackets included; a part of a call does
    // not match. A constructor is recorded under the name "<init>".
    static bool HostCalled(const std::string& call) {
        const auto& calls = AndroidHost::calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// ---- game-state notices ----

struct NoticeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*call)();
    GameStateQb state;
    const char* line;
};
// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class GameStateNotice : public GameBridgeTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(GameStateNotice, SetsTheStateAndLogsItsLine) {
    const NoticeCase& c = GetParam();
    LogCapture log;
    c.call();
    EXPECT_EQ(GameQb::gameState, c.state);
    EXPECT_EQ(log.Count(c.line), 1);
    ASSERT_FALSE(log.lines.empty());
    // Besides being logged once, the notice must come before anything else the call logs.
    EXPECT_EQ(log.lines.front().message, c.line);
}

// The table is not one state per notice: GameStart and BackMenu both lead to MENU, and BackMenu
// logs "ExitMenu". The `{}` arguments are empty actions. The final lambda turns each name into
// part of the test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bridge, GameStateNotice,
    ::testing::Values(NoticeCase{"GameStart", [] { GameManager::GameStart(); }, GameStateQb::MENU, "Qb++GameStart"},
                      NoticeCase{"MoreGame", [] { GameManager::MoreGame({}); }, GameStateQb::MORE, "Qb++MoreGame"},
                      NoticeCase{"ExitGame", [] { GameManager::ExitGame({}); }, GameStateQb::EXIT, "Qb++ExitGame"},
                      NoticeCase{"LoadGame", [] { GameManager::LoadGame({}); }, GameStateQb::GAMEPLAY, "Qb++LoadGame"},
                      NoticeCase{"GamePause", [] { GameManager::GamePause({}); }, GameStateQb::PAUSE, "Qb++GamePause"},
                      NoticeCase{"GameOver", [] { GameManager::GameOver({}); }, GameStateQb::GAMEOVER, "Qb++GameOver"},
                      NoticeCase{"BackMenu", [] { GameManager::BackMenu({}); }, GameStateQb::MENU, "Qb++ExitMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

// These notices accept an action but only record the state; a caller that needs the action run has
// to run it itself.
TEST_F(GameBridgeTest, TheStateNoticesDoNotRunTheirActions) {
    int ran = 0;
    GameManager::LoadGame([&] { ++ran; });
    GameManager::GamePause([&] { ++ran; });
    GameManager::GameOver([&] { ++ran; });
    GameManager::BackMenu([&] { ++ran; });
    EXPECT_EQ(ran, 0);
}

// ---- the privacy link ----

TEST_F(GameBridgeTest, OutsideTheEeaThePrivacyLinkOfTheHostOpens) {
    GameManager::OpenPrivateURL();
    EXPECT_EQ(opened, std::vector<std::string>{"https://rushlane.example.com/privacy"});
    // The consent object is built even when the link opens, since it is what the bridge asks about
    // the location.
    EXPECT_TRUE(HostCalled("com.admob.eu.consent.AdMobEUConsent.<init>"));
    EXPECT_FALSE(HostCalled("qb.qbsdk.AdsManager.showConsentDialog()"));
}

TEST_F(GameBridgeTest, InTheEeaTheHostsConsentDialogShowsInstead) {
    // The flag has to be set before the call, as the bridge reads it while choosing between dialog
    // and link. The two exclude each other: with the dialog shown, `opened` stays empty.
    AndroidJavaClass("com.admob.eu.consent.AdMobEUConsent").SetStatic("isLocationInEea", true);
    GameManager::OpenPrivateURL();
    EXPECT_TRUE(HostCalled("qb.qbsdk.AdsManager.showConsentDialog()"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(GameBridgeTest, InTestModeThePrivacyLinkOnlyWritesTheOnScreenLog) {
    GameManager::bTestMode = true;
    GameManager::OpenPrivateURL();
    EXPECT_EQ(LogsQb::logText, "OpenPrivateURL\r\n");
    // No recorded call at all means that test mode is decided before the host is asked about
    // consent.
    EXPECT_TRUE(AndroidHost::calls().empty());
    EXPECT_TRUE(opened.empty());
}

// ---- play services ----

TEST_F(GameBridgeTest, AReportedAchievementIsLoggedAndListedAsUnlocked) {
    Launch();
    // Identifiers and tier names count differently: the "sliver" identifier belongs to the tier
    // ending in Bronze2, and the "gold" one used in the next test to the tier ending in Bronze3.
    const std::string& id = PlayServicesIds::achievement_on_fire__sliver();
    ASSERT_FALSE(id.empty());
    LogCapture log;
    GameManager::unlockAchievement(id);
    EXPECT_TRUE(log.Contains("unlockAchievement " + id + " (On Fire - Bronze2)"));
    EXPECT_EQ(GameManager::UnlockedTiers(), std::vector<std::string>{"On Fire - Bronze2"});
}

TEST_F(GameBridgeTest, ATierTheRunUnlocksIsReportedOnce) {
    Launch();
    LogCapture log;
    EXPECT_TRUE(AchievementUnlock::Unlock("Coffee Break - Bronze3"));
    // The second unlock returns false and must not reach the services again, which the count of
    // one logged report below confirms.
    EXPECT_FALSE(AchievementUnlock::Unlock("Coffee Break - Bronze3"));
    EXPECT_EQ(log.Count("unlockAchievement " + PlayServicesIds::achievement_coffee_break__gold()), 1);
    EXPECT_EQ(GameManager::UnlockedTiers(), std::vector<std::string>{"Coffee Break - Bronze3"});
}

TEST_F(GameBridgeTest, AnUnknownAchievementIsAnErrorAndNotListed) {
    Launch();
    LogCapture log;
    GameManager::unlockAchievement("CgkI-not-ours");
    GameManager::unlockAchievement("");
    // The unknown identifier and the empty one take the same path: each logs an error, and neither
    // gets into the list of tiers.
    EXPECT_EQ(log.Count("unknown identifier"), 2);
    EXPECT_TRUE(GameManager::UnlockedTiers().empty());
}

TEST_F(GameBridgeTest, TiersEarnedInEarlierLaunchesAreListedInTierOrder) {
    // Two tiers are stored before the restart and a third is reported after it, so the list has to
    // join what was kept with what is new. They are earned as Undeath, No Brake, Coffee Break but
    // listed as No Brake, Coffee Break, Undeath, so the order of earning plays no part.
    Launch();
    Player::B_Undeath_Bronze3(true);
    Player::B_No_Brake_Bronze(true);
    Restart();
    GameManager::unlockAchievement(PlayServicesIds::achievement_coffee_break__bronze());
    EXPECT_EQ(GameManager::UnlockedTiers(),
              (std::vector<std::string>{"No Brake - Bronze", "Coffee Break - Bronze", "Undeath - Bronze3"}));
}

TEST_F(GameBridgeTest, ScoresAndThePlayServicesScreensAreLogged) {
    Launch();
    LogCapture log;
    GameManager::submitScore(PlayServicesIds::leaderboard_high_score(), 48210);
    GameManager::ShowAchievementsRequested();
    GameManager::ShowLeaderboardsRequested();
    EXPECT_TRUE(log.Contains("submitScore " + PlayServicesIds::leaderboard_high_score() + " 48210"));
    EXPECT_TRUE(log.Contains("ShowAchievements (0 of 21 unlocked)"));
    EXPECT_TRUE(log.Contains("ShowLeaderboards " + PlayServicesIds::leaderboard_high_score()));
}

TEST_F(GameBridgeTest, TheBoardShowsEachScoredModesBestAndTheAchievementsTheHeldTiers) {
    Launch();
    PlayerManager::Instance->Score0(1200);
    PlayerManager::Instance->Score2(75);
    // One tier is held through its stored flag and the other through a report to the services; the
    // panel must count both, hence 2 of 21 below.
    Player::B_No_Brake_Bronze2(true);
    GameManager::unlockAchievement(PlayServicesIds::achievement_undeath__gold());
    auto texts = [] {
        std::vector<std::string> out;
        // With no panel open the list stays empty, so a failed opening shows up as a missing text
        // and not as a null pointer being used.
        if (GameObject* panel = GameServices::OpenPanel())
            for (Text* t : panel->GetComponentsInChildren<Text>()) out.push_back(t->text());
        return out;
    };
    auto shows = [&](const std::string& text) {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    };

    GameManager::ShowLeaderboardsRequested();
    ASSERT_NE(GameServices::OpenPanel(), nullptr);
    const std::vector<std::string> board = texts();
    // Only the last six texts are compared, three rows of a label and a score, so the panel's
    // heading can change freely. Score0 fills the first row and Score2 the third; the middle mode
    // has no score and shows 0.
    const std::vector<std::string> rows(board.end() - 6, board.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"One way", "1200", "Two way", "0", "Against the clock", "75"}));

    GameManager::ShowAchievementsRequested();
    // The leaderboard was still open, so this also checks that a new request takes its place.
    EXPECT_EQ(GameServices::OpenPanel()->name, GameServices::kAchievementsPanel);
    EXPECT_TRUE(shows("ACHIEVEMENTS  2 / 21"));
    // A held tier starts with a tick and one not held with three spaces. Holding the silver No
    // Brake tier does not tick the bronze one.
    EXPECT_TRUE(shows("\u2713 No Brake - Silver"));
    EXPECT_TRUE(shows("\u2713 Undeath - Gold"));
    EXPECT_TRUE(shows("   No Brake - Bronze"));
    EXPECT_TRUE(shows("   Richie Rich - Gold"));
    // The open panel is reached through static calls and not through the fixture, so the test
    // closes it itself.
    GameServices::Close();
}

// ---- store links ----

TEST_F(GameBridgeTest, OpenDownloadOpensTheStorePageOfThePackage) {
    GameManager::OpenDownload("com.rushlane.other");
    ASSERT_EQ(opened.size(), 1u);
    // Checks just that the package name is in the address, leaving the rest of the store link
    // open.
    EXPECT_NE(opened[0].find("com.rushlane.other"), std::string::npos);
}

// ---- the on-screen log ----

TEST_F(GameBridgeTest, TheOnScreenLogDrawsEveryLineOverTheWholeScreen) {
    LogsQb::Log("first");
    LogsQb::Log("second");
    // The lines are logged before any component exists: the text is static, and whichever
    // component draws later shows all of it.
    auto* logs = GameObject::Create("Logs")->AddComponent<LogsQb>();
    GUI::BeginFrame();
    logs->OnGUI();
    const auto& drawn = GUI::recorded();
    // Both lines must go out in a single draw call, as one text with each line ended by a carriage
    // return and a line feed.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, "first\r\nsecond\r\n");
    EXPECT_EQ(drawn[0].rect, Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

}  // namespace
