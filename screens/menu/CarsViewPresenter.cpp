/*
 * Runs the garage page: it shows one car at a time, sells cars, upgrades and paint, and leads on
 * to the map, the settings and the menu. The handlers share CarManager's currentCar, and its
 * currentColor holds the colour being tried until it is applied or dropped. A coin purchase
 * charges the player first, then changes the car, then refreshes the widgets. The four statistics
 * go through one table, so bars, prices, slides and upgrades share their code. The widgets' home
 * positions have to be read before the first slide moves them.
 */
#include "screens/menu/CarsViewPresenter.h"

#include "bridge/GameManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/CarManager.h"
#include "progress/CoinDiamond.h"
#include "progress/GameContext.h"
#include "progress/PlayShare.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/Prefs.h"
#include "progress/TruncateToInt.h"
#include "run/controller/AchievementUnlock.h"
#include "common/MusicName.h"
#include "common/SoundManager.h"
#include "screens/CanvasMatch.h"
#include "screens/menu/MapViewPresenter.h"
#include "screens/MessageWindow.h"
#include "screens/menu/SetViewPresenter.h"
#include "screens/UiSound.h"
#include "screens/UiTransform.h"
#include "screens/anim/IMGAni.h"
#include "screens/anim/UIAnimation.h"
#include "screens/anim/UnLockAni.h"
#include "screens/anim/UpSuccessAni.h"
#include "screens/menu/garage/CameraRotate.h"

namespace {
// Bar fills: a statistic's value over the value of a full bar.
constexpr float kFullSpeed = 200, kFullBrake = 20, kFullFuel = 10, kFullAcc = 10;
// Delays of the unlocked layout's slides, acceleration first.
constexpr float kAccDelay = 0.0f, kFuelDelay = 0.1f, kBrakeDelay = 0.2f, kSpeedDelay = 0.3f;

// Null when there is no manager or no car is chosen, so callers test the result before using it.
Car* CurrentCar() {
    CarManager* cars = CarManager::Instance;
    return cars ? cars->currentCar : nullptr;
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// For component references: switches the whole object the component sits on, not the component's
// own enabled flag.
template <class T>
void SetActive(const Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text(s);
}

// A price text's parent is its price group.
void ShowPriceGroup(const Ref<Text>& price, bool on) {
    Transform* group = price ? price->transform()->parent() : nullptr;
    if (group) group->gameObject()->SetActive(on);
}

// The middle of a widget's rectangle in world space (its pivot may sit on a corner).
Vector3 Centre(Transform* t) {
    RectTransform* rt = RectTransform::Of(t->gameObject());
    if (!rt) return t->position();
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle: (10, 20) and (30, 40)
    // give (20, 30).
    return (corners[0] + corners[2]) * 0.5f;
}

// Puts a widget's pivot on the world point `at` (through the layout, which owns its place).
void PlaceAt(Transform* t, Vector3 at) {
    Transform* parent = t->parent();
    // Local positions are in the parent's units, so the world point is converted first; with no
    // parent the two are the same.
    UiTransform::LocalPosition(t, parent ? parent->InverseTransformPoint(at) : at);
}

// Slides a widget from where it stands to `to`.
void Slide(Transform* t, Vector3 to, float delay) {
    UIAnimation* kit = UIAnimation::Instance.get();
    if (!t || !kit) return;
    // The start is read now, at the call. The kit writes nothing during the delay, so the widget
    // rests there until its slide begins.
    kit->TransfromPosition(t, UiTransform::LocalPosition(t), to, CarsViewPresenter::kLockSlide, delay);
}
}  // namespace

// One statistic's widgets, scale and Car accessors. The entries are plain pointers taken from the
// page's references, so a table is meant for immediate use and is built anew for each pass instead
// of being stored.
struct CarsViewPresenter::Stat {
    Button* button;
    // Points at the page's own field, so the slide uses whatever home was read last.
    Vector3* buttonHome;
    Transform* row;
    Vector3* rowHome;
    Text* value;
    Image* bar;
    Text* price;
    Image* maxMark;
    UpSuccessAni* effect;
    float fullBar;
    float slideDelay;
    float (Car::*current)() const;
    bool (Car::*atMax)() const;
    int32_t (Car::*nextPrice)() const;
    CoinDiamond (Car::*nextCurrency)() const;
    // Getter and setter carry the same overloaded name in Car; the types of these two members
    // decide which overload each one takes.
    int32_t (Car::*level)() const;
    void (Car::*setLevel)(int32_t);
};

// The order is speed, brake, fuel, acceleration. The upgrade buttons pick their entry by index, so
// reordering the rows means changing those handlers too.
std::array<CarsViewPresenter::Stat, 4> CarsViewPresenter::Stats() {
    return {{
        {btnUpSpeed.get(), &btnUpSpeedShowPos, SPD.get(), &SPDShowPos, txtSpeed.get(), imgSpeed.get(),
         txtSpeedUpCoins.get(), imgMaxSpeed.get(), upSpeed.get(), kFullSpeed, kSpeedDelay, &Car::CurrentMaxSpeed,
         &Car::SpeedMax, &Car::NextSpeedPrice, &Car::NextSpeedCoinOrDiamond, &Car::SpeedLevel, &Car::SpeedLevel},
        {btnUpBrake.get(), &btnUpBrakeShowPos, BRAKE.get(), &BRAKEShowPos, txtBrake.get(), imgBrake.get(),
         txtBrakeUpCoins.get(), imgMaxBrake.get(), upBrake.get(), kFullBrake, kBrakeDelay, &Car::CurrentBrake,
         &Car::BrakeMax, &Car::NextBrakePrice, &Car::NextBrakeCoinsOrDiamond, &Car::BrakeLevel, &Car::BrakeLevel},
        {btnUpFuel.get(), &btnUpFuelShowPos, FUEL.get(), &FUELShowPos, txtFuel.get(), imgFuel.get(),
         txtFuelUpCoins.get(), imgMaxFuel.get(), upFuel.get(), kFullFuel, kFuelDelay, &Car::CurrentFuel,
         &Car::FuelMax, &Car::NextFuelPrice, &Car::NextFuelCoinsOrDiamond, &Car::FuelLevel, &Car::FuelLevel},
        {btnUpAcc.get(), &btnUpAccShowPos, ACC.get(), &ACCShowPos, txtAcc.get(), imgAcc.get(), txtAccUpCoins.get(),
         imgMaxAcc.get(), upAcc.get(), kFullAcc, kAccDelay, &Car::CurrentAcc, &Car::AccMax, &Car::NextAccCoins,
         &Car::NextAccCoinsOrPrice, &Car::AccLevel, &Car::AccLevel},
    }};
}

// ---- creation ----

void CarsViewPresenter::Awake() {
    PanelBase::Awake();
    // The slides run on game time; a scale of 0 carried over from a frozen run would leave them
    // standing still.
    Time::timeScale(1.0f);
    // The colour buttons share one handler, which is given the pressed button because the colour
    // is read from that button's image.
    for (const Ref<Button>& b : btnColors) RegisterBtn(b.get(), RegisterButton([this](Button* btn) { OnBtnColorClick(btn); }));
    RegisterBtn(btnBack.get(), RegisterNull([this] { OnBtnBackClick(); }));
    RegisterBtn(btnNext.get(), RegisterNull([this] { OnBtnNextClick(); }));
    RegisterBtn(btnNextCar.get(), RegisterNull([this] { ShowNextCar(); }));
    RegisterBtn(btnPreCar.get(), RegisterNull([this] { ShowPreCar(); }));
    RegisterBtn(btnBuyCar.get(), RegisterNull([this] { OnBtnBuyCarClick(); }));
    RegisterBtn(btnGetFree.get(), RegisterNull([this] { OnBtnGetFreeClick(); }));
    RegisterBtn(btnUpSpeed.get(), RegisterNull([this] { OnBtnUpSpeedClick(); }));
    RegisterBtn(btnUpBrake.get(), RegisterNull([this] { OnBtnUpBrakeClick(); }));
    RegisterBtn(btnUpFuel.get(), RegisterNull([this] { OnBtnUpFuelClick(); }));
    RegisterBtn(btnUpAcc.get(), RegisterNull([this] { OnBtnUpAccClick(); }));
    RegisterBtn(btnRank.get(), RegisterNull([this] { OnBtnRankClick(); }));
    RegisterBtn(btnLevel.get(), RegisterNull([this] { OnBtnLevelClick(); }));
    RegisterBtn(btnColor.get(), RegisterNull([this] { ShowColor(); }));
    RegisterBtn(btnApplyColor.get(), RegisterNull([this] { OnBtnApplyColorClick(); }));
    RegisterBtn(btnSet.get(), RegisterNull([this] { OnBtnSetClick(); }));
    RegisterBtn(btnShare.get(), RegisterNull([this] { OnBtnShareClick(); }));
    if (messageWindow) messageWindow->Init();
    CanvasMatch::ApplyToParentOf(transform());
}

void CarsViewPresenter::Start() { start_ = StartCoroutine(StartRoutine()); }

// The homes are read after one frame and before ShowPanel, because showing the current car ends in
// Lock, which starts sliding these same widgets.
Routine CarsViewPresenter::StartRoutine() {
    auto frame = NextFrame();
    co_await frame;
    TakeHomePositions();
    ShowPanel();
}

// Records where the buttons and rows stand in the unlocked layout. Read after a slide towards the
// locked layout, the shifted places would become the homes and later slides would aim wrong.
void CarsViewPresenter::TakeHomePositions() {
    homesTaken_ = true;
    // A missing button gets zero as its home, which goes unused because Lock skips absent buttons.
    auto home = [](const Ref<Button>& b) { return b ? UiTransform::LocalPosition(b->transform()) : Vector3::zero(); };
    btnUpSpeedShowPos = home(btnUpSpeed);
    btnUpBrakeShowPos = home(btnUpBrake);
    btnUpFuelShowPos = home(btnUpFuel);
    btnUpAccShowPos = home(btnUpAcc);
    // The row is the value text's parent, so sliding it carries everything placed under it.
    auto row = [](const Ref<Text>& t) { return t ? t->transform()->parent() : nullptr; };
    ACC = row(txtAcc);
    FUEL = row(txtFuel);
    BRAKE = row(txtBrake);
    SPD = row(txtSpeed);
    auto rowHome = [](const Ref<Transform>& t) { return t ? UiTransform::LocalPosition(t.get()) : Vector3::zero(); };
    ACCShowPos = rowHome(ACC);
    FUELShowPos = rowHome(FUEL);
    BRAKEShowPos = rowHome(BRAKE);
    SPDShowPos = rowHome(SPD);
}

// ---- showing ----

void CarsViewPresenter::ShowPanel() {
    // Shown before its start routine could take them (left for the map page at once).
    if (!homesTaken_) TakeHomePositions();
    PanelBase::ShowPanel();
    SetActive(CarPos, true);
    // Leads through ShowCar and UpdateInfo to Lock, so showing the panel also sends the upgrade
    // widgets to the layout that fits this car.
    ShowCurrCar();
    UpdateCoins(false);
    if (SoundManager* sound = SoundManager::Instance.get()) {
        if (sound->musicAudioCSource) sound->musicAudioCSource->enabled(true);
        // Started only when nothing is playing, so coming back from the settings does not restart
        // the track.
        if (!sound->isBGMPlaying()) sound->PlayBGM(MusicName::BGM0);
    }
    SetActive(imgData, true);
    SetActive(imgColor, false);
    SetActive(btnNextCar, true);
    SetActive(btnPreCar, true);
    // The statistics page and the paint view exclude each other, however the colour page
    // was left (the settings close onto this).
    SetActive(imgColorSelect, false);
    if (cameraRotate) cameraRotate->ClearTarget();
}

// The amount is read from the player, so a purchase calls this after the charge. With
// `showParticel` the coin effect and its clip are played as well.
void CarsViewPresenter::UpdateCoins(bool showParticel) {
    if (PlayerManager* player = PlayerManager::Instance) SetText(txtPlayerCoin, NumberFormat::Int(player->Coins()));
    if (showParticel) {
        SetActive(goldCoinsPF, true);
        UiSound::Play(MusicName::FreeCoins);
    }
}

void CarsViewPresenter::ShowCurrCar() {
    CarManager* cars = CarManager::Instance;
    if (!cars || !cars->currentCar) return;
    ShowCar(cars->currentCar->id, *cars->currentCar);
    // Drops a colour tried on the previous car; otherwise applying paint could put that colour on
    // this one.
    cars->currentColor = cars->currentCar->color;
}

void CarsViewPresenter::ShowNextCar() {
    UiSound::Play(MusicName::ButtonClick);
    // When the manager reports no change of car, the model is left alone and not rebuilt.
    if (CarManager* cars = CarManager::Instance; cars && cars->GetNextCar()) ShowCurrCar();
}

void CarsViewPresenter::ShowPreCar() {
    UiSound::Play(MusicName::ButtonClick);
    if (CarManager* cars = CarManager::Instance; cars && cars->GetPreCar()) ShowCurrCar();
}

// Replaces the model on the stand and refreshes all that depends on the car. `id` picks the
// template and `car` supplies colour, price and statistics, so the two must belong together. With
// an id outside the templates the stand stays empty, but the texts and bars are still filled in.
void CarsViewPresenter::ShowCar(int32_t id, Car& car) {
    if (CurrCarObj) Destroy(CurrCarObj.get());
    CurrCarObj = nullptr;
    // Cleared along with the model, so that without a new one PaintShownCar does nothing instead
    // of painting the old car.
    playShare = nullptr;
    GameContext* context = GameContext::gameContext.get();
    if (context && id >= 0 && id < static_cast<int32_t>(context->carTemplates.size()) && CarPos) {
        if (GameObject* model = Instantiate(context->carTemplates[static_cast<size_t>(id)], CarPos->transform())) {
            // The scene should have a single active listener, so one that comes with the model is
            // switched off, even on an inactive child.
            if (auto* listener = model->GetComponentInChildren<AudioListener>(true)) listener->enabled(false);
            // A kinematic body ignores gravity and forces, so the car stays on its stand.
            if (auto* body = model->GetComponent<Rigidbody>()) body->isKinematic(true);
            // Instantiating under a parent keeps the template's own local placement; resetting it
            // puts the car exactly on the stand, at the stand's scale.
            model->transform()->localPosition(Vector3::zero());
            model->transform()->localRotation(Quaternion::identity());
            model->transform()->localScale(Vector3::one());
            CurrCarObj = model;
            playShare = model->GetComponent<PlayShare>();
        }
    }
    // Has to follow the model's creation, since it paints through the component just found on it.
    PaintShownCar(car.color);
    ShowPriceGroup(txtCarCoinC, false);
    ShowPriceGroup(txtCarCoinA, false);
    // Both groups were hidden just above, so one at most is visible. Any unlock type other than
    // Ads uses the coin group.
    ShowPriceGroup(car.UnLockType() == UnLockType::Ads ? txtCarCoinA : txtCarCoinC, true);
    UpdateInfo(car);
}

void CarsViewPresenter::PaintShownCar(const Color& color) {
    if (playShare) playShare->SetBodyMaterialColor(color);
}

// Rewrites prices, bars and maximum marks from the car's present state, then sets the layout. Call
// it after each change to the shown car's level, advertisement count or lock.
void CarsViewPresenter::UpdateInfo(Car& car) {
    const std::string price = NumberFormat::Float(car.Price());
    SetText(txtCarCoinC, price);
    SetText(txtCarCoinA, price);
    for (const Stat& s : Stats()) {
        const float value = (car.*s.current)();
        if (s.value) s.value->text(NumberFormat::Float(value));
        const bool atMax = (car.*s.atMax)();
        // The next price is asked for only below the top level, where there is a next one; at the
        // top the text shows `Max` instead.
        if (s.price) s.price->text(atMax ? Max : NumberFormat::Int((car.*s.nextPrice)()));
        if (s.maxMark) s.maxMark->gameObject()->SetActive(atMax);
        // A speed of 150 against a full bar of 200 fills 0.75 of it.
        if (s.bar) s.bar->fillAmount(value / s.fullBar);
    }
    Lock(car.Locked());
}

// Sends each widget to its home, or to its home plus the locked offset. Targets are counted from
// the homes and not from the present places, so repeated calls do not add up. Locking starts all
// slides at once, while unlocking staggers them by 0.1 s: acceleration at 0, fuel at 0.1, brake at
// 0.2 and speed at 0.3.
void CarsViewPresenter::Lock(bool locked) {
    SetActive(objLock, locked);
    SetActive(objNext, !locked);
    for (const Stat& s : Stats()) {
        if (s.button) Slide(s.button->transform(), *s.buttonHome + (locked ? rightMove0 : Vector3::zero()), locked ? 0 : s.slideDelay);
        if (s.row) Slide(s.row, *s.rowHome + (locked ? rightMove1 : Vector3::zero()), locked ? 0 : s.slideDelay);
    }
}

// ---- buying ----

void CarsViewPresenter::ShowNotEnoughCoins() {
    UiSound::Play(MusicName::NoUse);
    if (messageWindow) messageWindow->ShowMessageTangKuang(nullptr, this);
}

// Coin cars are bought on the spot. For advertisement cars this only asks for the video, and the
// progress is made later in the callback.
void CarsViewPresenter::OnBtnBuyCarClick() {
    Car* car = CurrentCar();
    PlayerManager* player = PlayerManager::Instance;
    if (!car || !player) return;
    if (car->UnLockType() == UnLockType::Coin) {
        // GetCoins both checks and charges: false means the price was not met, and the car must
        // then stay locked. The price is a float, so it is made whole first.
        if (!player->GetCoins(TruncateToInt(car->Price()))) {
            ShowNotEnoughCoins();
            return;
        }
        car->Locked(false);
        if (unLockAni) unLockAni->Show();
        // Called directly, since a coin purchase changes only the lock and leaves the statistics
        // as they were.
        Lock(false);
        UpdateCoins(false);
        UiSound::Play(MusicName::buy);
    } else if (car->UnLockType() == UnLockType::Ads) {
        if (GameContext* context = GameContext::gameContext.get()) {
            // The car the advertisement was asked for, whichever is shown when it pays.
            const int32_t id = car->id;
            // The page may be gone when the video ends. The reference then tests false, so the
            // progress still counts and only the widgets are skipped.
            Ref<CarsViewPresenter> self(this);
            context->WatchVedio(AdGetType::GetCar, [self, id] {
                CarManager* cars = CarManager::Instance;
                // The index is checked again because the callback looks the car up in the list as
                // it stands when the video ends.
                if (!cars || id < 0 || id >= static_cast<int32_t>(cars->cars.size())) return;
                Car& watched = cars->cars[static_cast<size_t>(id)];
                watched.AdNum(watched.AdNum() + 1);
                // Read after the count has gone up, so this viewing is included; zero or less
                // means nothing is left to pay and the car opens.
                if (watched.Price() <= 0) {
                    watched.Locked(false);
                    if (self && self->unLockAni) self->unLockAni->Show();
                }
                // Refreshes the car on show now, which need not be the one the video was for.
                if (self && cars->currentCar) self->UpdateInfo(*cars->currentCar);
            });
        }
    }
    if (!car->Locked()) UnlockRichieRich();
}

// The thresholds add up: three cars pass the first test, five the first two and eight all three.
// Steps already reached are requested again on each call.
void CarsViewPresenter::UnlockRichieRich() {
    CarManager* cars = CarManager::Instance;
    if (!cars) return;
    const int32_t n = cars->UnLockedCarNum();
    if (n > 2) AchievementUnlock::Unlock(Player::Richie_Rich_Bronze);
    if (n > 4) AchievementUnlock::Unlock(Player::Richie_Rich_Bronze2);
    if (n > 7) AchievementUnlock::Unlock(Player::Richie_Rich_Bronze3);
}

// Buys one level of one statistic, reaching the car through the table's member pointers. Every
// refusal comes before the level changes, so a refused purchase leaves the car as it was.
void CarsViewPresenter::BuyLevel(const Stat& stat) {
    Car* car = CurrentCar();
    PlayerManager* player = PlayerManager::Instance;
    if (!car || !player) return;
    if (car->Locked() || (car->*stat.atMax)()) {
        UiSound::Play(MusicName::NoUse);
        return;
    }
    // Only coin prices are handled here; another currency ends the purchase without charge or
    // sound.
    if ((car->*stat.nextCurrency)() != CoinDiamond::Coin) return;
    // The price has to be read and charged before the level rises, because afterwards it would be
    // that of the following level.
    if (!player->GetCoins((car->*stat.nextPrice)())) {
        ShowNotEnoughCoins();
        return;
    }
    (car->*stat.setLevel)((car->*stat.level)() + 1);
    // Reads the raised level back, which gives the new value, the following price and, at the top,
    // the maximum mark.
    UpdateInfo(*car);
    UpdateCoins(false);
    if (stat.effect) stat.effect->Show();
    UiSound::Play(MusicName::CarUp);
}

// The table is a temporary that lives until the call returns, so the reference BuyLevel receives
// stays valid throughout.
void CarsViewPresenter::OnBtnUpSpeedClick() { BuyLevel(Stats()[0]); }
void CarsViewPresenter::OnBtnUpBrakeClick() { BuyLevel(Stats()[1]); }
void CarsViewPresenter::OnBtnUpFuelClick() { BuyLevel(Stats()[2]); }
void CarsViewPresenter::OnBtnUpAccClick() { BuyLevel(Stats()[3]); }

// ---- paint ----

bool CarsViewPresenter::ColorPageOpen() const { return imgColor && imgColor->gameObject()->activeSelf(); }

// Turns the tried colour into the car's own for a flat price. Without enough coins nothing is
// stored and the colour page stays open, so the player can still try others or go back.
void CarsViewPresenter::OnBtnApplyColorClick() {
    Car* car = CurrentCar();
    CarManager* cars = CarManager::Instance;
    PlayerManager* player = PlayerManager::Instance;
    if (!car || !cars || !player) return;
    if (!player->GetCoins(kRepaintPrice)) {
        if (messageWindow) messageWindow->ShowMessageTangKuang(nullptr, this);
        UiSound::Play(MusicName::NoUse);
        return;
    }
    // Stored under the car's name in the preferences, while `color` below updates the car in
    // memory, which ShowCurrCar and the back button read.
    Prefs::SetColor(car->CarnName(), cars->currentColor);
    UpdateCoins(false);
    car->color = cars->currentColor;
    // ShowOrHideColor is a toggle, so without this test it would open a page that is already
    // closed.
    if (ColorPageOpen()) ShowOrHideColor();
    UiSound::Play(MusicName::ButtonClick);
}

void CarsViewPresenter::ShowColor() {
    Highlight(btnColor.get());
    UiSound::Play(MusicName::ButtonClick);
    Car* car = CurrentCar();
    if (!car) return;
    // A locked car cannot be painted; the error clip and a shake of the buy button answer instead.
    if (!car->Locked()) {
        ShowOrHideColor();
        return;
    }
    UiSound::Play(MusicName::error);
    if (UIAnimation* kit = UIAnimation::Instance.get(); kit && btnBuyCar) kit->Rotateeee(btnBuyCar->transform());
}

void CarsViewPresenter::ShowOrHideColor() {
    // The direction comes from the panel's actual state, not from a flag of its own, so it stays
    // right when other code has closed the panel.
    const bool opening = !ColorPageOpen();
    // The arrows are hidden while the colour page is open, so the car cannot be changed with them
    // in the middle of trying a colour.
    SetActive(btnNextCar, !opening);
    SetActive(btnPreCar, !opening);
    SetActive(imgColor, opening);
    SetActive(imgData, !opening);
    if (opening) {
        if (cameraRotate) cameraRotate->SetTarget();
    } else {
        SetActive(imgColorSelect, false);
        if (cameraRotate) cameraRotate->ClearTarget();
    }
}

// Previews a colour: the model is repainted and the choice kept in currentColor, while the car's
// own `color` is untouched until it is applied. That is what lets the back button undo the
// preview.
void CarsViewPresenter::OnBtnColorClick(Button* btn) {
    UiSound::Play(MusicName::ButtonClick);
    if (!btn) return;
    if (imgColorSelect) {
        imgColorSelect->gameObject()->SetActive(true);
        // The mark goes to the middle of the button's rectangle, wherever the button's own pivot
        // sits.
        PlaceAt(imgColorSelect->transform(), Centre(btn->transform()));
    }
    auto* image = btn->GetComponent<Image>();
    CarManager* cars = CarManager::Instance;
    if (!image || !cars) return;
    PaintShownCar(image->color());
    cars->currentColor = image->color();
}

// ---- the other buttons ----

void CarsViewPresenter::Highlight(Button* btn) {
    if (!imgdown || !btn) return;
    // There is one mark for these buttons, so it is moved to the pressed one before its fade
    // starts over.
    PlaceAt(imgdown->transform(), Centre(btn->transform()));
    imgdown->ShowAni();
}

void CarsViewPresenter::OnBtnGetFreeClick() {
    UiSound::Play(MusicName::ButtonClick);
    if (GameContext* context = GameContext::gameContext.get()) context->WatchVedio(AdGetType::GetCoinInGrage, {}, this);
}

void CarsViewPresenter::OnBtnNextClick() {
    UiSound::Play(MusicName::ButtonClick);
    ShowMapSelection();
}

// The map and mode pages, over the garage.
void CarsViewPresenter::ShowMapSelection() {
    if (MapViewPresenter* maps = PanelBase<MapViewPresenter>::Instance.get()) {
        maps->ShowPanel();
        maps->ShowScene(true);
    } else {
        Debug::Log("Garage: no map selection in this scene");
    }
}

// The settings panel, which shows this panel again when it closes. Without one the
// garage comes straight back.
void CarsViewPresenter::ShowSettings() {
    if (SetViewPresenter* set = PanelBase<SetViewPresenter>::Instance.get()) {
        set->ShowSeting();
        return;
    }
    Debug::Log("Garage: no settings panel in this scene");
    ShowPanel();
}

// Goes back one step at a time: from an open colour page to the statistics, and only from there to
// the menu.
void CarsViewPresenter::OnBtnBackClick() {
    UiSound::Play(MusicName::ButtonClick);
    if (ColorPageOpen()) {
        if (Car* car = CurrentCar()) {
            // Undoes the preview on the model and in currentColor alike; otherwise the two would
            // disagree about the car's colour.
            PaintShownCar(car->color);
            if (CarManager* cars = CarManager::Instance) cars->currentColor = car->color;
        }
        ShowOrHideColor();
        return;
    }
    // The routine counts as running through the wait and the loading, so a second press cannot
    // start another load.
    if (back_.running()) return;
    if (CurrCarObj) Destroy(CurrCarObj.get());
    CurrCarObj = nullptr;
    SetActive(CarPos, false);
    HidePanel();
    SetActive(ggo, true);
    back_ = StartCoroutine(BackToMenu());
}

// Loading starts at once and the new scene may take over as soon as it is ready. The routine then
// waits out kBackWait and, if the load is still going, stays until it ends.
Routine CarsViewPresenter::BackToMenu() {
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(kMenuScene);
    if (operation) operation->allowSceneActivation(true);
    auto wait = WaitForSeconds(kBackWait);
    co_await wait;
    // Without an operation there is nothing to wait for, and the routine ends after the pause.
    if (operation) {
        auto load = WaitFor(operation);
        co_await load;
    }
}

void CarsViewPresenter::OnBtnSetClick() {
    Highlight(btnSet.get());
    UiSound::Play(MusicName::ButtonClick);
    // Closes only the colour panel; the arrows, the statistics page and the camera are put back by
    // ShowPanel when the settings return here.
    SetActive(imgColor, false);
    ShowSettings();
}

void CarsViewPresenter::OnBtnRankClick() {
    Highlight(btnRank.get());
    UiSound::Play(MusicName::ButtonClick);
    GameManager::ShowLeaderboardsRequested();
}

void CarsViewPresenter::OnBtnLevelClick() {
    Highlight(btnLevel.get());
    UiSound::Play(MusicName::ButtonClick);
    GameManager::ShowAchievementsRequested();
}

void CarsViewPresenter::OnBtnShareClick() { GameManager::ShareOther(); }
