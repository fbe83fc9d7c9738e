#pragma once
// The garage: the current car as a turning model with its four statistics, browsing the
// cars, buying or unlocking the shown one, buying upgrades level by level, repainting it,
// free coins for a rewarded advertisement, and the way on to the map selection or back
// to the menu. Every coin spent goes through PlayerManager::GetCoins; every spend that
// falls short opens the not-enough-coins window.
//
// Two pages share the screen: the statistics page (imgData) and the colour page
// (imgColor). A colour tried on the colour page is only a preview until it is bought:
// leaving the page with the back button puts the stored paint back.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "progress/IGetCoinsUpdate.h"
#include "screens/PanelBase.h"

class Button;
class CameraRotate;
class Car;
class IMGAni;
class Image;
class MessageWindow;
class PlayShare;
class Text;
class UnLockAni;
class UpSuccessAni;

class CarsViewPresenter : public PanelBase<CarsViewPresenter>, public IGetCoinsUpdate {
public:
    // How far the upgrade buttons and the statistic rows move aside for a locked car.
    static constexpr Vector3 kRightMove0{80, 0, 0};
    static constexpr Vector3 kRightMove1{40, 0, 0};
    static constexpr float kLockSlide = 0.2f;         // s of each lock-layout slide
    static constexpr float kBackWait = 2.0f;          // s the way back to the menu waits
    static constexpr int32_t kRepaintPrice = 1000;    // coins for a new paint
    static constexpr const char* kMenuScene = "Start";

    // Scene data: the widgets.
    Ref<Button> btnNextCar, btnPreCar;
    Ref<Button> btnBuyCar;
    Ref<Button> btnUpSpeed, btnUpBrake, btnUpFuel, btnUpAcc;
    Ref<Text> txtSpeed, txtBrake, txtFuel, txtAcc;                    // the statistics' values
    Ref<Image> imgSpeed, imgBrake, imgFuel, imgAcc;                   // their bars (fill)
    Ref<Text> txtSpeedUpCoins, txtBrakeUpCoins, txtFuelUpCoins, txtAccUpCoins;   // next level's price or Max
    Ref<Image> imgMaxSpeed, imgMaxBrake, imgMaxFuel, imgMaxAcc;       // shown at a statistic's maximum
    Ref<UpSuccessAni> upSpeed, upBrake, upFuel, upAcc;                // played after a bought level
    Ref<Text> txtCarCoinC, txtCarCoinA;   // price in coins, in ads still to watch; each parent is its price group
    Ref<GameObject> objLock, objNext;     // shown for a locked car (buying), an unlocked one (going on)
    Ref<UnLockAni> unLockAni;
    Ref<Text> txtPlayerCoin;
    Ref<GameObject> goldCoinsPF;          // the coin effect
    Ref<Button> btnGetFree;
    Ref<Button> btnColor, btnApplyColor;
    std::vector<Ref<Button>> btnColors;   // the fixed colour choices; each button's image holds its colour
    Ref<Image> imgData, imgColor, imgColorSelect;   // statistics page, colour page, marker on the chosen colour
    Ref<Button> btnNext, btnBack, btnSet, btnRank, btnLevel, btnShare;
    Ref<IMGAni> imgdown;                  // the highlight put on the pressed menu button
    Ref<MessageWindow> messageWindow;
    Ref<GameObject> CarPos;               // anchor of the shown model
    Ref<GameObject> CurrCarObj;           // the shown model, a copy of the car's template
    Ref<PlayShare> playShare;             // the shown model's template component
    Ref<CameraRotate> cameraRotate;
    Ref<GameObject> ggo;                  // the loading overlay while the menu loads

    // Home positions, taken one frame after start.
    Vector3 btnUpSpeedShowPos, btnUpBrakeShowPos, btnUpFuelShowPos, btnUpAccShowPos;
    Ref<Transform> SPD, BRAKE, FUEL, ACC;   // the statistic rows: the parents of the value texts
    Vector3 SPDShowPos, BRAKEShowPos, FUELShowPos, ACCShowPos;
    Vector3 rightMove0 = kRightMove0, rightMove1 = kRightMove1;
    std::string Max = "Max";

    void ShowPanel() override;
    void UpdateCoins(bool showParticel) override;
    void ShowCurrCar();
    void ShowNextCar();
    void ShowPreCar();
    void ShowCar(int32_t id, Car& car);
    void UpdateInfo(Car& car);
    // The lock layout: a locked car's buy page, or an unlocked car's upgrades.
    void Lock(bool locked);

    void OnBtnBuyCarClick();
    void OnBtnUpSpeedClick();
    void OnBtnUpBrakeClick();
    void OnBtnUpFuelClick();
    void OnBtnUpAccClick();
    void OnBtnApplyColorClick();
    void OnBtnGetFreeClick();
    void OnBtnNextClick();
    void OnBtnBackClick();
    void ShowColor();
    void ShowOrHideColor();
    void OnBtnColorClick(Button* btn);
    void OnBtnSetClick();
    void OnBtnRankClick();
    void OnBtnLevelClick();
    void OnBtnShareClick();

    // The colour page is open.
    bool ColorPageOpen() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // One of the four statistics: its widgets and how the car levels it.
    struct Stat;
    std::array<Stat, 4> Stats();
    void BuyLevel(const Stat& stat);
    void UnlockRichieRich();
    void Highlight(Button* btn);
    void ShowMapSelection();
    void ShowSettings();
    void ShowNotEnoughCoins();
    void PaintShownCar(const Color& color);
    Routine StartRoutine();
    void TakeHomePositions();
    Routine BackToMenu();

    bool homesTaken_ = false;
    Coroutine start_;
    Coroutine back_;
};
