// The menu's panels over a launched game context: the daily sign-in's calendar rule and
// its stored state, the settings switches and lists, the quit question and the promotion
// panel's three shows a run.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Prefs.h"
#include "progress/SetManager.h"
#include "run/controller/GameMgr.h"
#include "screens/menu/PopularizeViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/menu/SettingChoices.h"
#include "screens/menu/ShareViewPresenter.h"
#include "screens/menu/Sign.h"
#include "screens/menu/SignLayout.h"
#include "screens/menu/SignRewards.h"
#include "screens/anim/UIAnimation.h"
#include "tests/progress/ContextFixture.h"

namespace {
// An image is judged by its own switch, so its state can be read even while the panel around it is
// closed. An unset reference counts as not shown.
bool Shown(const Ref<Image>& img) { return img && img->gameObject()->activeSelf(); }
// A button must also have every parent active, so a button on a closed panel counts as not shown.
bool Shown(const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); }

class MenuPanelsTest : public ContextTest {
protected:
    // Launch comes before any panel is built, because the tests and panels work with managers such
    // as SetManager::Instance and GameMgr::Instance.
    void SetUp() override {
        ContextTest::SetUp();
        Launch();
        GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
        canvas = ScreenLayout::CreateCanvas("MenuCanvas")->transform();
    }
    void TearDown() override {
        // The set time is static and would otherwise carry over into later tests.
        DateTime::ResetNow();
        ContextTest::TearDown();
    }

    // A sign-in panel over what is stored, at `now`; signed-in days counted in `signed`.
    Sign* OpenSign(const DateTime& now) {
        // The clock and the callback are in place before Init, which weighs the stored date
        // against the current time to decide canSign. Init also leaves the panel hidden; ShowSign
        // opens it.
        DateTime::SetNow(now);
        Sign* sign = BuildSign(canvas, kSignRewards);
        sign->onSigned = [this](int32_t day) { signedDays.push_back(day); };
        sign->Init();
        return sign;
    }
    // Writes the count and the six parts of the moment under the keys the panel itself uses, as if
    // an earlier session had signed in.
    static void StoreLastSign(int32_t count, const DateTime& at) {
        Prefs::SetInt("SIGNNUM", count);
        Prefs::SetInt("Year_STR", at.year);
        Prefs::SetInt("Month_STR", at.month);
        Prefs::SetInt("Day_STR", at.day);
        Prefs::SetInt("Hour_STR", at.hour);
        Prefs::SetInt("Minute_STR", at.minute);
        Prefs::SetInt("Second_STR", at.second);
    }

    Transform* canvas = nullptr;
    std::vector<int32_t> signedDays;
};

// The whole date decides, not the hours gone by. Nearly sixteen hours later on the same day is
// still too early, while two minutes across midnight are enough. The cases a month and a year on
// have the same day number, so comparing the day alone would wrongly refuse them.
TEST_F(MenuPanelsTest, ADayOpensForSigningByTheCalendarNotByTwentyFourHours) {
    struct Case {
        const char* what;
        bool stored;
        DateTime last, now;
        bool canSign;
    };
    const Case cases[] = {
        {"a first start", false, {}, {2027, 1, 1, 12, 0, 0}, true},
        {"later the same day", true, {2027, 3, 5, 8, 0, 0}, {2027, 3, 5, 23, 59, 59}, false},
        {"a minute past midnight", true, {2027, 3, 5, 23, 59, 0}, {2027, 3, 6, 0, 1, 0}, true},
        {"a month later at the same day and hour", true, {2027, 3, 5, 10, 0, 0}, {2027, 4, 5, 10, 0, 0}, true},
        {"two days on", true, {2027, 3, 5, 10, 0, 0}, {2027, 3, 7, 9, 0, 0}, true},
        {"a year on, same day", true, {2026, 3, 5, 10, 0, 0}, {2027, 3, 5, 10, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty storage, so the first start really has no earlier sign-in.
        // The stored count of 2 is below seven, which leaves the date as the only thing that can
        // refuse.
        Prefs::DeleteAll();
        if (c.stored) StoreLastSign(2, c.last);
        Sign* sign = OpenSign(c.now);
        EXPECT_EQ(sign->canSign, c.canSign);
        EXPECT_FALSE(sign->gameObject()->activeSelf());   // Init hides the panel
        Destroy(sign->gameObject());
        // The frame lets the destruction take effect before the next case builds its panel on the
        // same canvas.
        driver.Step();
    }
}

// Starts one minute before midnight, so that the same open panel can be followed into the next day
// within a short run.
TEST_F(MenuPanelsTest, SigningStoresTheMomentAndTheButtonComesBackJustAfterMidnight) {
    Sign* sign = OpenSign({2027, 3, 5, 23, 59, 0});
    // If the click were bound twice, one press would report two days and the list below would hold
    // more than a single 1.
    sign->Init();   // a second Init binds nothing twice
    ASSERT_TRUE(sign->canSign);
    sign->ShowSign();
    EXPECT_TRUE(Shown(sign->btnSign));
    EXPECT_FALSE(Shown(sign->Locked[0]));   // today's tile is open
    EXPECT_TRUE(Shown(sign->Locked[1]));
    sign->btnSign->onClick.Invoke();
    // Days are reported from 1 while the tiles are indexed from 0, so day 1 belongs to Locked[0]
    // and Geteds[0].
    EXPECT_EQ(signedDays, std::vector<int32_t>{1});
    EXPECT_FALSE(sign->gameObject()->activeSelf());
    EXPECT_EQ(Prefs::GetInt("SIGNNUM"), 1);
    EXPECT_EQ(Prefs::GetInt("Day_STR"), 5);
    EXPECT_EQ(Prefs::GetInt("Hour_STR"), 23);
    EXPECT_EQ(Prefs::GetInt("Minute_STR"), 59);

    // Open again before midnight: the day is taken, so the button waits for the next one.
    sign->ShowSign();
    EXPECT_FALSE(Shown(sign->btnSign));
    EXPECT_TRUE(Shown(sign->Geteds[0]));
    EXPECT_TRUE(Shown(sign->Locked[1]));
    driver.RunFor(59.0);   // 23:59:59
    EXPECT_FALSE(Shown(sign->btnSign));
    // ShowSign is not called again: the open panel has to notice the new date by itself as frames
    // pass, then bring back the button and open the second tile.
    driver.RunFor(2.0);    // just past midnight
    EXPECT_TRUE(Shown(sign->btnSign));
    EXPECT_FALSE(Shown(sign->Locked[1]));

    // Closing stops the wait; the next start sees the new day too.
    sign->OnBtnCloseClick();
    // A second panel over the same storage stands for the next start. Its count of 1 can only come
    // from what the first one stored.
    Sign* later = OpenSign({2027, 3, 6, 0, 1, 0});
    EXPECT_TRUE(later->canSign);
    EXPECT_EQ(later->signNum, 1);
}

TEST_F(MenuPanelsTest, AfterTheSeventhSignInThePanelIsCompleteForGood) {
    // Six stored days and a new date make the next press the seventh and last.
    StoreLastSign(6, {2027, 3, 5, 10, 0, 0});
    Sign* sign = OpenSign({2027, 3, 6, 10, 0, 0});
    sign->ShowSign();
    sign->btnSign->onClick.Invoke();
    EXPECT_EQ(signedDays, std::vector<int32_t>{7});
    EXPECT_EQ(Prefs::GetInt("SIGNNUM"), 7);

    // The date alone would allow signing again, so it is the full count that must keep canSign
    // false.
    DateTime::SetNow({2027, 5, 1, 10, 0, 0});   // weeks later
    sign->Init();
    EXPECT_FALSE(sign->canSign);
    sign->ShowSign();
    EXPECT_FALSE(Shown(sign->btnSign));
    for (int i = 0; i < Sign::kDays; ++i) {
        EXPECT_TRUE(Shown(sign->Geteds[static_cast<size_t>(i)])) << i;
        EXPECT_FALSE(Shown(sign->Locked[static_cast<size_t>(i)])) << i;
    }
    // Invoke reaches the handler even though the button is hidden, so hiding it is not enough: the
    // handler itself must refuse and leave both the count and the callback alone.
    sign->btnSign->onClick.Invoke();   // no eighth day, even asked directly
    EXPECT_EQ(Prefs::GetInt("SIGNNUM"), 7);
    EXPECT_EQ(signedDays.size(), 1u);
}

TEST_F(MenuPanelsTest, SoundToggledTwiceEndsWhereItStartedAndTheStoredCameraIsShownAsIs) {
    SetManager* set = SetManager::Instance;
    // Values are stored before the panel is built and differ between the two lists, so a mix-up of
    // camera and control would show.
    set->CameraType(2);
    set->ControlType(1);
    SetViewPresenter* panel = BuildSetView(canvas);
    panel->ShowSeting();
    EXPECT_TRUE(panel->UIRoot->activeSelf());
    EXPECT_EQ(panel->dropCamera->value(), 2);
    EXPECT_EQ(panel->dropCamera->captionText()->text(), SettingChoices::CameraNames()[2]);
    EXPECT_EQ(panel->dropControl->value(), 1);
    // Setting a dropdown's value can fire its change handler, which writes the setting. Filling
    // the lists on opening must therefore not store anything different.
    EXPECT_EQ(set->CameraType(), 2);   // shown as stored, not changed by the showing
    EXPECT_EQ(Prefs::GetInt("STR_CAMERA"), 2);

    // The starting state is read rather than assumed, so the test holds whichever way the sound is
    // set at launch.
    const bool muted = set->SoundMute();
    const bool onShown = Shown(panel->imgonsound), offShown = Shown(panel->imgoffsound);
    panel->btnSound->onClick.Invoke();
    EXPECT_NE(set->SoundMute(), muted);
    EXPECT_NE(Shown(panel->imgonsound), onShown);
    panel->btnSound->onClick.Invoke();
    EXPECT_EQ(set->SoundMute(), muted);
    EXPECT_EQ(Shown(panel->imgonsound), onShown);
    EXPECT_EQ(Shown(panel->imgoffsound), offShown);

    // One press turns the mirrors off, so this part does rely on them being on at launch. The pair
    // of images must swap with the setting.
    panel->btnMirrors->onClick.Invoke();
    EXPECT_FALSE(set->UseMirrors());
    EXPECT_TRUE(Shown(panel->imgoffmirrors));
    EXPECT_FALSE(Shown(panel->imgonmirrors));
    // This time the change comes from the list and must reach SetManager at once, without the
    // panel being closed.
    panel->dropCamera->value(0);
    EXPECT_EQ(set->CameraType(), 0);

    bool behind = false;
    // showBehind lets the owner bring back what was under the panel, and closing has to call it.
    panel->showBehind = [&behind] { behind = true; };
    panel->btnClose->onClick.Invoke();
    EXPECT_FALSE(panel->UIRoot->activeSelf());
    EXPECT_TRUE(behind);
}

// One panel serves two purposes. The MORE variant is opened first on purpose: ShowPanel must then
// bring back the title and the yes and no buttons that the variant hid.
TEST_F(MenuPanelsTest, TheQuitQuestionQuitsOnYesAndItsMoreVariantOnlyCloses) {
    ShareViewPresenter* share = BuildShareView(canvas);
    EXPECT_FALSE(share->UIRoot->activeSelf());
    share->ShowPanelAndMore();
    EXPECT_EQ(share->txtTitle->text(), "MORE");
    EXPECT_FALSE(Shown(share->btnYes));
    EXPECT_FALSE(Shown(share->btnNo));
    EXPECT_TRUE(Shown(share->btnClose));

    share->ShowPanel();
    EXPECT_EQ(share->txtTitle->text(), "QUIT");
    ASSERT_TRUE(Shown(share->btnYes) && Shown(share->btnNo));
    share->btnNo->onClick.Invoke();
    EXPECT_FALSE(share->UIRoot->activeSelf());
    EXPECT_FALSE(Application::quitRequested());
    share->ShowPanel();
    share->btnYes->onClick.Invoke();
    EXPECT_TRUE(Application::quitRequested());
    // The quit request is static, so it is cleared here for the tests that follow.
    Application::ResetQuit();
}

// The limit is kept as a count in GameMgr, not in the panel. The fourth call shows nothing but is
// still counted, so tgcount ends at 4.
TEST_F(MenuPanelsTest, ThePromotionShowsOnItsFirstThreeCallsOfARun) {
    PopularizeViewPresenter* promo = BuildPopularizeView(canvas);
    ASSERT_EQ(promo->icons.size(), promo->xcs.size());
    for (int call = 1; call <= 4; ++call) {
        promo->ShowPanel();
        EXPECT_EQ(promo->UIRoot->activeSelf(), call <= 3) << call;
        if (call <= 3) {
            // One index picks both pictures, so the icon and the larger picture belong to the same
            // promotion; this is why the two lists must have equal length.
            EXPECT_EQ(promo->TGIcon->sprite(), promo->icons[static_cast<size_t>(promo->index)]);
            EXPECT_EQ(promo->TGXc->sprite(), promo->xcs[static_cast<size_t>(promo->index)]);
        }
        promo->btnClose->onClick.Invoke();
        EXPECT_FALSE(promo->UIRoot->activeSelf());
    }
    EXPECT_EQ(GameMgr::Instance->tgcount, 4);
}
}  // namespace
