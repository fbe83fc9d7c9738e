// The game-over screen from the crash to the results: the delayed pages on real time,
// the coins, the continue and the triple collection, and the one extra offer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/MapManager.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "run/controller/AchievementUnlock.h"
#include "screens/run/OverViewPresenter.h"
#include "screens/UiTransform.h"
#include "screens/anim/TangkuangAni.h"
#include "tests/screens/OverScreenTest.h"

namespace {

// Most tests here start a game over through OverLink::current, as the run does, so this identity
// is what makes those calls land on the screen under test.
TEST_F(OverScreenTest, TheScreenIsTheRunsGameOverHookAndStartsHidden) {
    EXPECT_EQ(OverLink::current, static_cast<OverLink*>(over));
    EXPECT_FALSE(Shown(over->UIRoot.get()));
}

// The two waits bracket the delay: nothing has happened at 2.4 s, and the interstitial has been
// asked for by 2.6 s. The page, the freeze and the coins all hang on the interstitial's next
// callback, which the test calls by hand.
TEST_F(OverScreenTest, ThePagesWaitTwoAndAHalfRealSecondsThenTheInterstitial) {
    const int32_t before = PlayerManager::Instance->Coins();
    OverLink::current->ShowPanel(ExampleCrash());
    EXPECT_TRUE(Shown(over->UIRoot.get()));
    EXPECT_FALSE(Shown(over->imgCrashed->gameObject()));
    EXPECT_FALSE(Shown(over->imgOver->gameObject()));

    Time::timeScale(0.0f);   // the delay is on real time: a frozen run does not hold it
    driver.RunFor(2.4);
    EXPECT_EQ(manager->interstitial.shown, 0);
    driver.RunFor(0.2);
    ASSERT_EQ(manager->interstitial.shown, 1);
    EXPECT_FALSE(Shown(over->imgCrashed->gameObject())) << "nothing before the interstitial lets the game on";
    EXPECT_EQ(PlayerManager::Instance->Coins(), before);

    // Back to 1 first, so that the 0 expected below has to come from the presenter and is not left
    // over from the frozen wait.
    Time::timeScale(1.0f);
    manager->interstitial.next();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the run freezes behind the continue page";
    EXPECT_TRUE(Shown(over->imgCrashed->gameObject()));
    // 728 is the sum of the four coin rows on the results page: 123 for score, 345 for distance,
    // 140 for misses and 120 for high speed.
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 728);
}

// The pop takes 0.25 s and the drain 3 s, so the page closes at 3.25 s. The samples fall at 0.15,
// 0.3, 1.8, 3.1 and 3.4 s. At 1.8 s the drain has run 1.55 s, which leaves 1 - 1.55 / 3 = 0.48 of
// the fill, inside the tolerance around one half.
TEST_F(OverScreenTest, TheContinueCountdownPopsInAQuarterSecondThenDrainsForThree) {
    CrashToContinuePage();
    Transform* popup = over->tangkuangAni->transform();
    Image* fill = over->tangkuangAni->img.get();
    driver.RunFor(0.15);
    EXPECT_GT(popup->localScale().x, 0.0f);
    EXPECT_LT(popup->localScale().x, 1.0f);
    driver.RunFor(0.15);
    EXPECT_FLOAT_EQ(popup->localScale().x, 1.0f);
    EXPECT_GT(fill->fillAmount(), 0.9f);

    driver.RunFor(1.5);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
    driver.RunFor(1.3);
    EXPECT_TRUE(Shown(over->imgCrashed->gameObject())) << "3.1 s in: still counting";
    driver.RunFor(0.3);
    EXPECT_FALSE(Shown(over->imgCrashed->gameObject()));
    EXPECT_TRUE(Shown(over->imgOver->gameObject()));
}

// Checked on both sides of the mark, at 2.9 s and 3.1 s, so a delay that is too short fails as
// surely as one that is too long.
TEST_F(OverScreenTest, TheMenuButtonComesThreeRealSecondsAfterTheResults) {
    CrashToResultsPage();
    EXPECT_TRUE(Shown(over->imgOver->gameObject()));
    EXPECT_FALSE(Shown(over->btnMenu->gameObject()));
    driver.RunFor(2.9);
    EXPECT_FALSE(Shown(over->btnMenu->gameObject()));
    driver.RunFor(0.2);
    EXPECT_TRUE(Shown(over->btnMenu->gameObject()));
}

TEST_F(OverScreenTest, TheResultsShowTheFiguresAndTheirCoins) {
    CrashToResultsPage();
    // The rows have to agree with each other: 123 + 345 + 140 + 120 = 728, and the triple offer is
    // 3 x 728 = 2184. A change to one coin rate therefore changes the total and the triple as
    // well.
    const std::vector<std::pair<Ref<Text>, std::string>> expected = {
        {over->txtScore, "12345"},      {over->txtScoreCoins, "123"},   {over->txtDistance, "3.5"},
        {over->txtDistanceCoins, "345"}, {over->txtMiss, "7"},           {over->txtMissCoins, "140"},
        {over->txtHighSpeedTime, "12.9"}, {over->txtHighSpeedCoins, "120"}, {over->txtTotalCoins, "728"},
        {over->txtX3, "2184"}};
    for (const auto& [txt, text] : expected) EXPECT_EQ(txt->text(), text) << txt->gameObject()->name;
}

// One game mode, and whether the wrong-way row should be active after a crash in it.
struct WrongWayRow {
    const char* name;
    ModeType mode;
    bool rowShown;
};

class OverWrongWayRow : public OverScreenTest, public ::testing::WithParamInterface<WrongWayRow> {};

// Both places are read before ShowPanel, because showing the results may move the total row. Read
// afterwards, the comparison would hold wherever the row ended up.
TEST_P(OverWrongWayRow, ShowsInModeTwoOnlyAndTheTotalTakesItsPlaceOtherwise) {
    Transform* wrongRow = over->txtErrorRoadTime->transform()->parent();
    Transform* totalRow = over->txtTotalCoins->transform()->parent();
    const Vector3 wrongPlace = UiTransform::LocalPosition(wrongRow);
    const Vector3 totalHome = UiTransform::LocalPosition(totalRow);
    OverRecord record = ExampleCrash();
    record.modeType = GetParam().mode;
    record.errorRoadTime = 7.94f;
    OverLink::current->ShowPanel(record);
    EXPECT_EQ(wrongRow->gameObject()->activeSelf(), GetParam().rowShown);
    // With the wrong-way row hidden, the total moves into the place it left, so the list has no
    // gap. With it shown, the total stays where the layout put it.
    EXPECT_EQ(UiTransform::LocalPosition(totalRow), GetParam().rowShown ? totalHome : wrongPlace);
    if (GetParam().rowShown) {
        EXPECT_EQ(over->txtErrorRoadTime->text(), "7.9");
        EXPECT_EQ(over->txtErrorRoadCoins->text(), "35");
    }
}

// The last argument turns each row's name into the test's suffix, so the names must be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, OverWrongWayRow,
                         ::testing::Values(WrongWayRow{"One", ModeType::One, false},
                                           WrongWayRow{"Two", ModeType::Two, true},
                                           WrongWayRow{"Timer", ModeType::Timer, false},
                                           WrongWayRow{"No", ModeType::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One screen serves several crashes, so the move has to be undone. The first record is not of mode
// two and shifts the total row; the second must bring it back to the place it had before any
// crash.
TEST_F(OverScreenTest, AModeTwoCrashThenAnotherModeMovesTheTotalRowBackAndForth) {
    Transform* totalRow = over->txtTotalCoins->transform()->parent();
    const Vector3 totalHome = UiTransform::LocalPosition(totalRow);
    OverRecord record = ExampleCrash();
    OverLink::current->ShowPanel(record);
    EXPECT_NE(UiTransform::LocalPosition(totalRow), totalHome);
    record.modeType = ModeType::Two;
    OverLink::current->ShowPanel(record);
    EXPECT_EQ(UiTransform::LocalPosition(totalRow), totalHome);
}

TEST_F(OverScreenTest, FreeAsksForTheContinueRewardAndDecliningGoesToTheResults) {
    CrashToContinuePage();
    Press(over->btnFree.get());
    // The reward type tells what the advertisement is being watched for, and here it has to be the
    // continue, not the triple collection.
    EXPECT_EQ(context->adGetType, AdGetType::GetLifeInGame);
    ASSERT_EQ(manager->reward.tips.size(), 1u);
    EXPECT_TRUE(Shown(over->imgCrashed->gameObject())) << "the countdown carries on while the ad is asked for";

    // Declining is possible while the advertisement is still pending, and it ends the countdown at
    // once instead of letting it run out.
    Press(over->btnCancel.get());
    EXPECT_FALSE(Shown(over->imgCrashed->gameObject()));
    EXPECT_TRUE(Shown(over->imgOver->gameObject()));
    EXPECT_FALSE(over->tangkuangAni->enabled()) << "the countdown stops";
}

// The event system of a run scene over the screen, so keys can work it.
class OverKeysTest : public OverScreenTest {
protected:
    // The base builds the screen first. Input and the event system are static, so both are reset
    // around each test; otherwise a key or a selection could carry over into the next one.
    void SetUp() override {
        OverScreenTest::SetUp();
        Input::Reset();
        EventSystem::Install();
        EventSystem::Reset();
    }
    void TearDown() override {
        EventSystem::Reset();
        Input::Reset();
        OverScreenTest::TearDown();
    }
    // One frame with the key down and one with it up. Without the second frame, two taps of the
    // same key in a row would look like one long hold.
    void Tap(KeyCode k) {
        Input::FeedKey(k, true);
        driver.Step();
        Input::FeedKey(k, false);
        driver.Step();
    }
    static GameObject* Selected() { return EventSystem::currentSelectedGameObject(); }
};

TEST_F(OverKeysTest, TheContinueOfferAndTheResultsAreWorkedWithKeysOnly) {
    // Steering and boosting into the crash, and still held when the offer comes up.
    Input::FeedKey(KeyCode::LeftArrow, true);
    Input::FeedGamepadButton(GamepadButton::A, true);
    CrashToContinuePage();
    driver.RunFor(0.5);
    Input::FeedKey(KeyCode::LeftArrow, false);
    Input::FeedGamepadButton(GamepadButton::A, false);
    // A frame with everything released, so the first Tap below counts as a new press and not as
    // more of the hold.
    driver.Step();
    EXPECT_EQ(Selected(), nullptr) << "keys held from the run move and choose nothing";
    EXPECT_TRUE(manager->reward.tips.empty());

    Tap(KeyCode::Return);
    EXPECT_EQ(Selected(), over->btnFree->gameObject()) << "the first press picks the offer";
    EXPECT_TRUE(manager->reward.tips.empty()) << "and only picks it";
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), over->btnCancel->gameObject());
    Tap(KeyCode::Return);
    ASSERT_TRUE(Shown(over->imgOver->gameObject()));
    // The selection moves to the new page on the frame after the switch, not within the key press
    // that caused it.
    driver.Step();
    EXPECT_EQ(Selected(), over->btnRestart->gameObject()) << "the keys carry on to the results";
    Tap(KeyCode::Return);
    // One request in all: the earlier Return only picked the offer and the next one declined it,
    // so nothing had been asked for until now.
    EXPECT_EQ(manager->reward.tips.size(), 1u) << "the triple collection asks for its advertisement";
}

// The grant may arrive after the results page has already replaced the offer: 3.5 s is past the
// countdown's 3.25 s. The next crash must still open on the continue page, with the results hidden
// and the countdown back at its start.
TEST_F(OverScreenTest, AGrantedContinueHidesTheScreenAndTheNextCrashCountsDownAgain) {
    CrashToContinuePage();
    driver.RunFor(3.5);   // the countdown ran out while the player watched
    OverLink::current->HideForContinue();
    EXPECT_FALSE(Shown(over->UIRoot.get()));
    EXPECT_FALSE(over->enabled());

    // A new baseline, since the first crash has already paid its coins. The second pays the full
    // 728 again, not only what was gained since the continue.
    const int32_t before = PlayerManager::Instance->Coins();
    CrashToContinuePage();
    EXPECT_TRUE(over->enabled());
    EXPECT_TRUE(Shown(over->imgCrashed->gameObject()));
    EXPECT_FALSE(Shown(over->imgOver->gameObject()));
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 728) << "the whole run's coins again";
    driver.RunFor(3.5);
    EXPECT_TRUE(Shown(over->imgOver->gameObject())) << "the countdown ran again";
}

// The plain total was paid before the results came up, so the reward adds 2 x 728 = 1456, which
// brings the run to the 2184 shown as the triple.
TEST_F(OverScreenTest, TheTripleCollectionAddsTwiceTheTotalOnceAndRemovesTheButton) {
    CrashToResultsPage();
    const int32_t before = PlayerManager::Instance->Coins();
    Press(over->btnRestart.get());
    // The string is the message handed over along with the request. Its presence means one request
    // was made, not that loading failed.
    ASSERT_EQ(manager->reward.tips, std::vector<std::string>{"Ad Load Failed, Please Try Again Later!"});
    EXPECT_EQ(PlayerManager::Instance->Coins(), before) << "nothing before the advertisement is watched";
    // Two presses and one completed advertisement must still pay once, which is why the sum below
    // is checked after both.
    Press(over->btnRestart.get());   // pressed again while the first is on show
    manager->reward.Earn();
    EXPECT_EQ(PlayerManager::Instance->Coins() - before, 2 * 728);
    EXPECT_FALSE(Shown(over->btnRestart->gameObject()));
    manager->reward.earned = nullptr;
}

TEST_F(OverScreenTest, AFailedTripleCollectionGrantsNothingAndKeepsTheButton) {
    CrashToResultsPage();
    const int32_t before = PlayerManager::Instance->Coins();
    Press(over->btnRestart.get());
    // With the callback dropped nothing can report a reward, and the second that follows shows
    // that time alone does not grant it or take the button away.
    manager->reward.earned = nullptr;   // the advertisement never completes
    driver.RunFor(1.0);
    EXPECT_EQ(PlayerManager::Instance->Coins(), before);
    EXPECT_TRUE(Shown(over->btnRestart->gameObject()));
}

// The three flags of a crash record and the single offer they should lead to.
struct OfferCase {
    const char* name;
    bool showRate, showCar3, showCar7;
    const char* offer;   // the object made under the root, "" for none
};

class OverExtraOffer : public OverScreenTest, public ::testing::WithParamInterface<OfferCase> {};

// An offer is detected by the child count of the root, taken before the crash. It must be
// unchanged on the continue page and grow by at most one when the results appear.
TEST_P(OverExtraOffer, TheRatePromptComesBeforeTheCarOffersAndAtMostOneIsMade) {
    const OfferCase& c = GetParam();
    OverRecord record = ExampleCrash();
    record.showRate = c.showRate;
    record.showCar3 = c.showCar3;
    record.showCar7 = c.showCar7;
    const int before = over->UIRoot->transform()->childCount();
    CrashToContinuePage(record);
    EXPECT_EQ(over->UIRoot->transform()->childCount(), before) << "no offer on the continue page";
    Press(over->btnCancel.get());
    Transform* root = over->UIRoot->transform();
    if (std::string(c.offer).empty()) {
        EXPECT_EQ(root->childCount(), before);
        return;
    }
    ASSERT_EQ(root->childCount(), before + 1);
    // Children are indexed from zero and a new one goes last, so the old count is the index of the
    // offer just made.
    Transform* made = root->GetChild(before);
    EXPECT_EQ(made->gameObject()->name, c.offer);
    EXPECT_EQ(UiTransform::LocalPosition(made), Vector3::zero());
    EXPECT_EQ(made->localScale(), Vector3::one());
}

// The rate prompt wins over either car offer, and car 3 wins over car 7. Rows with two flags set
// pin that order; rows with one show that each offer works alone.
INSTANTIATE_TEST_SUITE_P(
    Flags, OverExtraOffer,
    ::testing::Values(OfferCase{"None", false, false, false, ""},
                      OfferCase{"Rate", true, false, false, "RatePanel(Clone)"},
                      OfferCase{"RateOverCar3", true, true, false, "RatePanel(Clone)"},
                      OfferCase{"RateOverCar7", true, false, true, "RatePanel(Clone)"},
                      OfferCase{"Car3", false, true, false, "OverTanKuang3(Clone)"},
                      OfferCase{"Car3OverCar7", false, true, true, "OverTanKuang3(Clone)"},
                      OfferCase{"Car7", false, false, true, "OverTanKuang7(Clone)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The mode of the current map, and how many achievements the first game over should report: three
// tiers or none.
struct ChampionCase {
    const char* name;
    ModeType mapMode;
    size_t firstReports;
};

class OverChampion : public OverScreenTest, public ::testing::WithParamInterface<ChampionCase> {};

TEST_P(OverChampion, AModeOneGameOverUnlocksEveryTierOnceAndLaterOnesReportNothing) {
    std::vector<std::string> reported;
    // The lambda refers to the local list, so the hook may only be called while this test is
    // running.
    AchievementUnlock::report = [&](const std::string& id) { reported.push_back(id); };
    ASSERT_NE(MapManager::Instance->currentMap, nullptr);
    // The crash record is the same in every case, so it is the map's mode that decides here.
    MapManager::Instance->currentMap->type = GetParam().mapMode;
    CrashToContinuePage();
    EXPECT_EQ(reported.size(), GetParam().firstReports);
    EXPECT_EQ(Player::B_The_Champion_Bronze3(), GetParam().firstReports == 3);
    // Closes the continue page as a decline does, so the second crash starts from a finished game
    // over.
    over->btnCancelActive();
    CrashToContinuePage();
    EXPECT_EQ(reported.size(), GetParam().firstReports) << "a later game over reports nothing";
}

// Only mode one earns the tiers. The other two rows check that the flag stays unset and that
// nothing is reported.
INSTANTIATE_TEST_SUITE_P(Maps, OverChampion,
                         ::testing::Values(ChampionCase{"One", ModeType::One, 3}, ChampionCase{"Two", ModeType::Two, 0},
                                           ChampionCase{"Timer", ModeType::Timer, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
