// The garage scene as a player meets it: buying and unlocking cars, upgrades, paint, free
// coins, browsing, the 3D view's camera and tour, and the way back to the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/CarManager.h"
#include "progress/GameDataGet.h"
#include "progress/GameInterface.h"
#include "progress/PlayShare.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/Prefs.h"
#include "run/controller/AchievementUnlock.h"
#include "scenes/cars/CarTemplates.h"
#include "scenes/start/GarageScene.h"
#include "screens/menu/CarsViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/UiTransform.h"
#include "screens/anim/UnLockAni.h"
#include "screens/anim/UpSuccessAni.h"
#include "screens/menu/garage/CameraRotate.h"
#include "screens/menu/garage/DragCamera.h"
#include "screens/menu/garage/GarageTour.h"
#include "tests/scenes/SceneTest.h"

namespace {

// Each test starts from a fresh launch with the garage scene loaded and car 0 shown. Tests act
// through taps or direct presenter calls, then compare three places that must agree: the managers'
// state, the stored preferences and the widgets on screen. Time moves only when the driver steps,
// so anything a later frame does, such as slides, model swaps or camera moves, needs a step or a
// Wait before it is checked.
class GarageTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Launch();
        SceneManager::LoadSceneNow(kGarageScene);
        driver.Step(2);   // the garage shows its car one frame after it starts
        ASSERT_NE(garage(), nullptr);
    }

    static CarsViewPresenter* garage() { return PanelBase<CarsViewPresenter>::Instance.get(); }
    static PlayerManager& player() { return *PlayerManager::Instance; }
    // The tests use a car's position in the list as its id, as in BrowseTo(1) followed by car(1).
    static ::Car& car(int id) { return CarManager::Instance->cars[static_cast<size_t>(id)]; }
    static ::Car& current() { return *CarManager::Instance->currentCar; }
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    template <class T>
    static bool Shown(const Ref<T>& c) { return c && c->gameObject()->activeInHierarchy(); }
    // A window that does not exist yet counts as closed, so tests can ask before anything has
    // opened it.
    static bool WindowOpen() { return MessageWindow::Instance && MessageWindow::Instance->gameObject()->activeSelf(); }
    // Reports a finished video straight to the game, with no advertisement shown. What it pays
    // depends on the button tapped before it: free coins after btnFree, one counted view after an
    // advertisement car's buy button. The tap must therefore come first.
    static void Reward() { GameInterface::gameInterface->Reward(""); }
    // Hides the base class's Tap, hence the qualified call inside. A failed assertion here leaves
    // only this helper; the test itself runs on.
    void Tap(const Ref<Button>& b) {
        ASSERT_TRUE(Shown(b)) << "the button is not on screen";
        SceneTest::Tap(b.get());
    }
    // Whole frames only, the fraction is cut off: 0.5 s is 30 frames. Unlike PlayUntil it answers
    // no prompts.
    void Wait(double seconds) { driver.Step(static_cast<int>(seconds * kFps)); }
    // Steps through the cars without taps and without letting a frame pass, so slides it starts
    // are still under way on return. The id must belong to a car in the list, or the loop never
    // ends.
    void BrowseTo(int id) {
        while (current().id != id) garage()->ShowNextCar();
    }
    // The paint on the model the player sees, which can differ from the car's own stored colour
    // while a paint is being tried.
    Color BodyPaint() const { return garage()->playShare->bodyMaterial->color(); }
};

TEST_F(GarageTest, BuyingACoinCarWithExactlyItsPriceLeavesNothingAndOpensItsUpgrades) {
    Wait(0.5);   // the opening layout's slides are over
    BrowseTo(1);
    ASSERT_TRUE(current().Locked());
    const int32_t price = static_cast<int32_t>(current().Price());
    // The move to the locked layout is animated too, and the button's position is compared exactly
    // below.
    Wait(0.5);
    // Locked: the buy group shows and the upgrade buttons stand aside.
    EXPECT_TRUE(Shown(garage()->objLock));
    EXPECT_FALSE(Shown(garage()->objNext));
    EXPECT_EQ(UiTransform::LocalPosition(garage()->btnUpSpeed->transform()),
              garage()->btnUpSpeedShowPos + CarsViewPresenter::kRightMove0);

    // The purse of a fresh launch is empty, so this makes the balance exactly the price and a
    // correct purchase leaves 0.
    player().AddCoins(price);
    Tap(garage()->btnBuyCar);
    EXPECT_EQ(player().Coins(), 0);
    EXPECT_FALSE(car(1).Locked());
    // The fallback is true, so false can only come from a value that was really written.
    EXPECT_FALSE(Prefs::GetBool(std::string(Car::STR_ACTIVE) + "1", true)) << "the unlock is stored";
    EXPECT_EQ(garage()->txtPlayerCoin->text(), "0");
    EXPECT_FALSE(Shown(garage()->objLock));
    EXPECT_TRUE(Shown(garage()->objNext));
    EXPECT_TRUE(garage()->unLockAni->unlock) << "the unlock burst plays";
    EXPECT_FALSE(WindowOpen());
    // The slowest slide ends after 0.5 s, or 30 frames; waiting 36 leaves a small margin.
    Wait(0.6);   // the slides home: 0.2 s after delays of up to 0.3 s
    EXPECT_EQ(UiTransform::LocalPosition(garage()->btnUpSpeed->transform()), garage()->btnUpSpeedShowPos);
    EXPECT_EQ(UiTransform::LocalPosition(garage()->SPD.get()), garage()->SPDShowPos);
}

TEST_F(GarageTest, AShortBuyChangesNothingAndOpensTheNotEnoughCoinsWindow) {
    BrowseTo(1);
    // The other side of the boundary in the test above: one coin less must leave both the purse
    // and the lock alone.
    player().AddCoins(static_cast<int32_t>(current().Price()) - 1);
    Tap(garage()->btnBuyCar);
    EXPECT_TRUE(car(1).Locked());
    EXPECT_EQ(player().Coins(), static_cast<int32_t>(current().Price()) - 1);
    EXPECT_TRUE(WindowOpen());
}

// Car 0's sheet with its first top-speed step priced in the second currency.
std::string DiamondSheetFolder(const std::filesystem::path& dir) {
    const std::filesystem::path folder = dir / "assets" / "Diamond";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anyone reads it. In the second row the leading 1 of [1, 50, 130] marks the second
    // currency, where the other statistics have 0.
    std::ofstream(folder / "CarInfoConfigSheetSerializableSet.json") << R"({"CarInfoConfigs": [
      {"objid": 0, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [0, 0, 120], "carAcc": [0, 0, 5], "carBrake": [0, 0, 8], "carNos": [0, 0, 3]},
      {"objid": 1, "carid": 0, "carname": "CarOK0", "price": [0, 0], "carMaxSpeed": [1, 50, 130], "carAcc": [0, 10, 6], "carBrake": [0, 20, 9], "carNos": [0, 30, 4]}
    ]})";
    std::ofstream(folder / "MapInfoConfigSheetSerializableSet.json") << R"({"MapInfoConfigs": [
      {"mapid": 0, "scene_name": "A", "locktype": [0, 0]}, {"mapid": 1, "scene_name": "B", "locktype": [0, 0]},
      {"mapid": 2, "scene_name": "C", "locktype": [0, 0]}, {"mapid": 3, "scene_name": "D", "locktype": [0, 0]}
    ]})";
    // Only the folder's name is returned, so its parent has to be a search path before the sheet
    // is loaded.
    Resources::AddSearchPath((dir / "assets").string());
    return "Diamond";
}

TEST_F(GarageTest, AnUpgradeSpendsOnlyWhereTheRulesLetIt) {
    struct Case {
        const char* what;
        int32_t coins;
        int32_t startLevel;   // -1: the car's last level (its maximum)
        bool diamond;         // the next step is priced in the second currency
        int32_t levelGain;
        bool spends;
        bool window;
    };
    // The first step costs 250: with 250 coins the level rises and 0 remain, with 249 the window
    // opens. The last two cases have plenty of coins, yet must do nothing at all, not even open
    // the window.
    const Case cases[] = {
        {"a level bought with exactly its price", 250, 0, false, 1, true, false},
        {"one coin short", 249, 0, false, 0, false, true},
        {"at the maximum", 100000, -1, false, 0, false, false},
        {"a step in the second currency", 100000, 0, true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept so the shipped sheet can be put back after the case that builds its own.
        GameDataGet* shipped = GameDataGet::Instance;
        std::unique_ptr<GameDataGet> sheet;
        if (c.diamond) sheet = std::make_unique<GameDataGet>(DiamondSheetFolder(dir));
        ::Car& shown = current();
        shown.SpeedLevel(c.startLevel < 0 ? shown.level : c.startLevel);
        // GetCoins takes coins out of the purse; passing the whole balance empties it, so each
        // case starts with exactly its own amount.
        player().GetCoins(player().Coins());
        player().AddCoins(c.coins);
        // The window left open by the "one coin short" case would otherwise be counted against the
        // next one.
        if (MessageWindow::Instance) MessageWindow::Instance->Hide();
        // Level and purse were changed behind the garage's back, so its labels are refreshed by
        // hand before the click.
        garage()->UpdateInfo(shown);
        garage()->UpdateCoins(false);
        const int32_t level = shown.SpeedLevel();
        // Read before the click, since a bought level moves the next price on.
        const int32_t price = shown.NextSpeedPrice();

        garage()->OnBtnUpSpeedClick();
        EXPECT_EQ(shown.SpeedLevel(), level + c.levelGain);
        EXPECT_EQ(player().Coins(), c.spends ? c.coins - price : c.coins);
        EXPECT_EQ(WindowOpen(), c.window);
        EXPECT_EQ(garage()->txtPlayerCoin->text(), std::to_string(player().Coins()));
        if (c.levelGain) {
            EXPECT_TRUE(Shown(garage()->upSpeed)) << "the +1 flies up";
            EXPECT_EQ(garage()->txtSpeed->text(), "130");
        }
        if (c.startLevel < 0) {
            EXPECT_EQ(garage()->txtSpeedUpCoins->text(), "Max");
            EXPECT_TRUE(Shown(garage()->imgMaxSpeed));
        }
        // The temporary sheet goes first and the pointer is restored last, so later cases and the
        // teardown find the shipped sheet.
        sheet.reset();
        GameDataGet::Instance = shipped;
    }
}

TEST_F(GarageTest, StatisticBarsFillByTheirScaleAndStopFull) {
    BrowseTo(11);   // a car faster than a full speed bar
    // The bar stops at 1 however fast the car is. The others are plain ratios, with 20 as a full
    // brake bar and 10 for fuel and acceleration: a brake value of 8 would fill 0.4.
    EXPECT_FLOAT_EQ(garage()->imgSpeed->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(garage()->imgBrake->fillAmount(), current().CurrentBrake() / 20.0f);
    EXPECT_FLOAT_EQ(garage()->imgFuel->fillAmount(), current().CurrentFuel() / 10.0f);
    EXPECT_FLOAT_EQ(garage()->imgAcc->fillAmount(), current().CurrentAcc() / 10.0f);
}

TEST_F(GarageTest, RepaintingShortOfCoinsOpensTheWindowAndFreeCoinsArriveBehindIt) {
    player().AddCoins(999);
    Tap(garage()->btnColor);
    ASSERT_TRUE(garage()->ColorPageOpen());
    Tap(garage()->btnColors[0]);
    Tap(garage()->btnApplyColor);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(player().Coins(), 999);
    // Asks for the key itself, because reading a missing colour would only give back the fallback.
    EXPECT_FALSE(Prefs::HasKey("CarOK0STR_COLOR_R")) << "nothing stored";

    Tap(MessageWindow::Instance->btnFree);
    Reward();
    // The 999 coins are untouched by the failed repaint, and the reward adds 3000.
    EXPECT_EQ(player().Coins(), 3999);
    EXPECT_EQ(garage()->txtPlayerCoin->text(), "3999");
    EXPECT_TRUE(Shown(garage()->goldCoinsPF)) << "with the coin effect";
    EXPECT_TRUE(WindowOpen()) << "the window stays open";
    EXPECT_TRUE(garage()->ColorPageOpen());
}

TEST_F(GarageTest, ATriedPaintIsOnlyAPreviewUntilBoughtAndBackPutsTheStoredOneBack) {
    const Color stored = current().color;
    Tap(garage()->btnColor);
    Tap(garage()->btnColors[2]);
    // The swatch's own image colour is the paint it applies, so the test needs no table of
    // colours.
    const Color tried = garage()->btnColors[2]->GetComponent<Image>()->color();
    EXPECT_EQ(BodyPaint(), tried);
    EXPECT_EQ(CarManager::Instance->currentColor, tried);
    EXPECT_TRUE(Shown(garage()->imgColorSelect));
    EXPECT_FALSE(Prefs::HasKey("CarOK0STR_COLOR_R"));

    Tap(garage()->btnBack);
    EXPECT_FALSE(garage()->ColorPageOpen());
    EXPECT_TRUE(Shown(garage()->imgData));
    EXPECT_EQ(BodyPaint(), stored);
    EXPECT_EQ(current().color, stored);
    EXPECT_EQ(SceneManager::activeSceneName(), kGarageScene) << "the back button closed only the page";

    // Bought: the same colour again costs the full price and is stored under the car's name.
    player().AddCoins(CarsViewPresenter::kRepaintPrice);
    Tap(garage()->btnColor);
    Tap(garage()->btnColors[2]);
    Tap(garage()->btnApplyColor);
    EXPECT_EQ(player().Coins(), 0);
    EXPECT_FALSE(garage()->ColorPageOpen());
    EXPECT_EQ(current().color, tried);
    // With clear as the fallback, a missing entry cannot pass for the tried paint.
    EXPECT_EQ(Prefs::GetColor(current().CarnName(), Color::clear()), tried);
}

TEST_F(GarageTest, GoingToTheSettingsFromThePaintShopDropsThePreviewAndThePaintView) {
    const Color stored = current().color;
    Tap(garage()->btnColor);
    Tap(garage()->btnColors[4]);
    Tap(garage()->btnSet);
    SetViewPresenter* settings = PanelBase<SetViewPresenter>::Instance.get();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(Shown(settings->UIRoot));
    EXPECT_FALSE(garage()->ColorPageOpen());
    Tap(settings->btnClose);   // closing the settings shows the garage again
    EXPECT_FALSE(Shown(settings->UIRoot));
    EXPECT_TRUE(Shown(garage()->imgData));
    EXPECT_TRUE(Shown(garage()->btnNextCar));
    EXPECT_FALSE(garage()->cameraRotate->setTarget);
    EXPECT_EQ(BodyPaint(), stored);
}

TEST_F(GarageTest, TheFreePickersPreviewIsOneMorePaintToTry) {
    Tap(garage()->btnColor);
    driver.Step();
    // The last entry of btnColors is the picker's preview, not a fixed swatch; its colour is read
    // after a frame has passed.
    const Ref<Button>& preview = garage()->btnColors.back();
    const Color picked = preview->GetComponent<Image>()->color();
    EXPECT_NE(picked, Color::white()) << "the preview shows the colour under the cursor";
    Tap(preview);
    EXPECT_EQ(BodyPaint(), picked);
}

TEST_F(GarageTest, BrowsingWrapsAtBothEndsAndShowsEachCarsOwnModel) {
    const int last = static_cast<int>(CarManager::Instance->cars.size()) - 1;
    Tap(garage()->btnPreCar);
    EXPECT_EQ(current().id, last);
    driver.Step();
    // Compares the material itself with the car's template, so another car's model in the same
    // colour would not pass.
    EXPECT_EQ(garage()->playShare->bodyMaterial, CarTemplates::BodyMaterial(last));
    EXPECT_EQ(garage()->CurrCarObj->transform()->parent(), garage()->CarPos->transform());
    Tap(garage()->btnNextCar);
    EXPECT_EQ(current().id, 0);
    driver.Step();
    EXPECT_EQ(garage()->playShare->bodyMaterial, CarTemplates::BodyMaterial(0));
    // All() also returns inactive objects, so only models active in the scene are counted.
    int models = 0;
    for (PlayShare* share : All<PlayShare>()) models += share->gameObject()->activeInHierarchy();
    EXPECT_EQ(models, 1) << "the model shown before is gone";
}

TEST_F(GarageTest, ALockedCarCannotBePaintedItsBuyButtonShakesInstead) {
    BrowseTo(1);
    Tap(garage()->btnColor);
    EXPECT_FALSE(garage()->ColorPageOpen());
    driver.Step();
    bool tilted = false;
    // A shake swings through upright, so one sample could miss it; a tilt in any of the 44 frames
    // is enough.
    for (int i = 0; i < 44; ++i, driver.Step()) tilted |= garage()->btnBuyCar->transform()->localEulerAngles().z != 0;
    EXPECT_TRUE(tilted);
    driver.Step(3);
    EXPECT_EQ(garage()->btnBuyCar->transform()->localEulerAngles(), Vector3::zero()) << "left upright";
}

TEST_F(GarageTest, AnAdvertisementCarCountsEachRewardAndItsUnlockCountsAtTheNextCoinPurchase) {
    // Opened through the setter, not bought, so no purchase has yet counted the open cars.
    car(1).Locked(false);   // with car 0: two cars open
    BrowseTo(3);
    ASSERT_EQ(current().UnLockType(), UnLockType::Ads);
    const int ads = static_cast<int>(current().Price());
    // Every view needs its own tap and reward. The label shows what is left, and is not read after
    // the last one, when the car opens.
    for (int i = 1; i <= ads; ++i) {
        Tap(garage()->btnBuyCar);
        Reward();
        EXPECT_EQ(current().AdNum(), i);
        if (i < ads) {
            EXPECT_EQ(garage()->txtCarCoinA->text(), std::to_string(ads - i));
        }
    }
    EXPECT_FALSE(car(3).Locked());
    EXPECT_TRUE(garage()->unLockAni->unlock);
    EXPECT_FALSE(Shown(garage()->objLock));
    EXPECT_FALSE(Player::B_Richie_Rich_Bronze()) << "counted only at the next purchase";

    BrowseTo(2);
    player().AddCoins(static_cast<int32_t>(current().Price()));
    Tap(garage()->btnBuyCar);   // four cars open now
    EXPECT_TRUE(Player::B_Richie_Rich_Bronze());
    EXPECT_FALSE(Player::B_Richie_Rich_Bronze2());
}

TEST_F(GarageTest, TheOrbitCameraTurnsByDragsAndTheTourTakesOverWhenLeftAlone) {
    CameraRotate* orbit = garage()->cameraRotate.get();
    auto* area = All<DragCamera>().front();
    GarageTour* tour = All<GarageTour>().front();
    const float yaw = orbit->xDeg;
    orbit->Drag(50, 0);
    // A drag of 50 turns the view by a tenth of xSpeed: 50 * 0.002 = 0.1.
    EXPECT_FLOAT_EQ(orbit->xDeg, yaw + orbit->xSpeed * 50 * 0.002f);

    Wait(DragCamera::kWanderAfter + 0.2);
    EXPECT_TRUE(area->wander);
    EXPECT_TRUE(tour->gameObject()->activeSelf());
    EXPECT_FALSE(orbit->gameObject()->activeSelf());

    // The key is held for one frame and then released, so the input is seen once and does not stay
    // down.
    Input::FeedKey(KeyCode::E, true);   // any input hands the view back
    driver.Step();
    Input::FeedKey(KeyCode::E, false);
    driver.Step();
    EXPECT_FALSE(area->wander);
    EXPECT_FALSE(tour->gameObject()->activeSelf());
    EXPECT_TRUE(orbit->gameObject()->activeSelf());
}

TEST_F(GarageTest, ThePaintViewEndsOnItsMarkerAndLeavingItReturnsToTheOrbit) {
    Tap(garage()->btnColor);
    Wait(3);
    CameraRotate* orbit = garage()->cameraRotate.get();
    const Vector3 at = orbit->transform()->position();
    // The camera's resting place: the marker's rotation turns the offset `dir`, which is then
    // taken from the target's position. The small tolerance allows for a move that has not quite
    // settled.
    const Vector3 expected = orbit->targetObject->position() - orbit->bodyColor->rotation() * orbit->dir;
    EXPECT_NEAR((at - expected).magnitude(), 0.0f, 0.05f);
    Tap(garage()->btnBack);
    EXPECT_FALSE(orbit->setTarget);
}

TEST_F(GarageTest, BackLeavesForTheMenuBehindTheLoadingOverlay) {
    std::string loaded;
    const int listener = SceneManager::AddSceneLoaded([&](const std::string& name) {
        // Keeps the first scene loaded after the tap, so a later load cannot hide a wrong
        // destination.
        if (loaded.empty()) loaded = name;
    });
    Tap(garage()->btnBack);
    // Checked right after the tap's single frame: the overlay must cover the garage before the
    // load, not once it is done.
    EXPECT_TRUE(Shown(garage()->ggo));
    EXPECT_FALSE(Shown(garage()->UIRoot));
    EXPECT_FALSE(Shown(garage()->CarPos));
    ASSERT_TRUE(driver.RunUntil([&] { return !loaded.empty(); }, 3 * kFps));
    SceneManager::RemoveSceneLoaded(listener);
    EXPECT_EQ(loaded, CarsViewPresenter::kMenuScene);
}

}  // namespace
