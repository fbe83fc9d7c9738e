/*
 * Shows the run's figures on the HUD and builds the widgets that carry them.
 * BuildGameInfoViewPresenter creates the tree and fills the panel's references; Awake then
 * publishes the panel through HudLink, and the Update and Show methods push in values from
 * outside. Figures that change often go through remembered-text members, which compare a rounded
 * value before formatting. Two badges share two slots, read after the first layout, and each
 * badge's methods move the other when it leaves. Calls about the fuel and the buttons reach across
 * to GameViewPresenter, which may be absent.
 */
#include "screens/run/GameInfoViewPresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/run/GameViewPresenter.h"
#include "platform/ui/UiKit.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/ScoreAni.h"
#include "screens/anim/UIMoveAni.h"

namespace {
// A missing badge counts as hidden, so the slot logic below works with either one absent.
bool Visible(const Ref<Image>& badge) { return badge && badge->gameObject()->activeSelf(); }

void SetText(const Ref<Text>& txt, const std::string& s) {
    if (txt) txt->text(s);
}

void Show(const Ref<Image>& img, bool show) {
    if (img) img->gameObject()->SetActive(show);
}

// What NumberFormat::Fixed(value, decimals) rounds the value to before printing it, so two
// values with the same figure print the same text.
template <int decimals>
double FixedFigure(double value) {
    constexpr double scale = [] {
        double s = 1.0;
        for (int i = 0; i < decimals; ++i) s *= 10.0;
        return s;
    }();
    // The small push away from zero makes a half that binary fractions store just too low round
    // outward: the double 1.005 times 100 is slightly under 100.5, yet gives 101.
    return std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
}

template <int decimals>
void ShowFixed(ShownText<double>& shown, const Ref<Text>& txt, float value) {
    shown(txt.get(), FixedFigure<decimals>(value), [value] { return NumberFormat::Fixed(value, decimals); });
}

void MoveTo(const Ref<Image>& badge, Vector3 slot) {
    if (badge) UiTransform::LocalPosition(badge->transform(), slot);
}
}  // namespace

void GameInfoViewPresenter::Awake() {
    PanelBase::Awake();
    HudLink::current = this;
}

void GameInfoViewPresenter::OnDestroy() {
    // Cleared only if it still points here: a newer panel may have registered before this one is
    // destroyed, and its link must stay.
    if (HudLink::current == this) HudLink::current = nullptr;
}

void GameInfoViewPresenter::Start() { StartCoroutine(TakeBadgeSlots()); }

Routine GameInfoViewPresenter::TakeBadgeSlots() {
    Show(imgOverTake, false);
    Show(imgErrorRoad, false);
    // The layout places the badges during the first frame; the slots are read after it.
    auto frame = NextFrame();
    co_await frame;
    // pos0 is the place the layout gave the high-speed badge and pos1 that of the wrong-way badge.
    // From here on they are shared slots, and whichever badge stands alone belongs in pos0.
    if (imgHighSpeed) pos0 = UiTransform::LocalPosition(imgHighSpeed->transform());
    if (imgErrorRoad) pos1 = UiTransform::LocalPosition(imgErrorRoad->transform());
}

void GameInfoViewPresenter::UpdateCurrentSpeed(float speed) {
    // The readout changes with whole km/h, not every frame: it is formatted again only then,
    // or when something else has written over it.
    const long kmh = std::lround(speed);
    speedText_(txtCurrentSpeed.get(), kmh, [kmh] { return NumberFormat::Pad(kmh, 2); });
    // A negative speed gives 0 through the clamp, so the needle rests at its zero mark.
    const float k = std::clamp(speed / kNeedleFullSpeed, 0.0f, 1.0f);
    temp.x = 0;
    temp.y = 0;
    // The angle falls as speed rises: half of kNeedleFullSpeed turns the needle by half the sweep,
    // and anything above full speed leaves it at the end of the dial.
    temp.z = kNeedleZero - kNeedleSweep * k;
    if (Transform* needle = imgIndic ? imgIndic->transform() : nullptr) {
        // A local copy, so the callable carries its own angles and does not reach back into the
        // member `temp`.
        const Vector3 angles = temp;
        needleTurn_(
            [needle, angles] {
                // The rotation is compared before and after the write, so the result tells
                // needleTurn_ whether setting these angles left it bit for bit as it was.
                const Quaternion before = needle->localRotation();
                needle->localEulerAngles(angles);
                return SameBits(before, needle->localRotation());
            },
            needle, needle->localRotation(), angles);
    }
}

void GameInfoViewPresenter::UpdateScore(int32_t score) {
    scoreText_(txtScore.get(), score, [score] { return NumberFormat::Int(score); });
}

void GameInfoViewPresenter::UpdateDistance(float km) { ShowFixed<2>(distanceText_, txtDistance, km); }

void GameInfoViewPresenter::UpdateHighSpeed(float seconds) { ShowFixed<1>(highSpeedText_, txtHighSpeed, seconds); }

void GameInfoViewPresenter::ShowOrHideHighSpeed(bool show) {
    // Acting only on a change is needed for more than speed: with both badges up and this one in
    // pos0, a repeated show would move it to pos1, on top of the other.
    if (show == Visible(imgHighSpeed)) return;
    if (show) {
        MoveTo(imgHighSpeed, Visible(imgErrorRoad) ? pos1 : pos0);
        Show(imgHighSpeed, true);
    } else {
        Show(imgHighSpeed, false);
        // The badge left behind moves up, so pos0 is never empty while one is showing.
        // UpdateErrorRoad does the same the other way round.
        if (Visible(imgErrorRoad)) MoveTo(imgErrorRoad, pos0);
    }
}

void GameInfoViewPresenter::UpdateErrorRoad(float seconds) {
    // Exactly 0 is the signal to hide. Other values show the badge and refresh its figure on each
    // call, but the slot is chosen only at the moment it appears, so a visible badge is not moved
    // by its own updates.
    if (seconds != 0) {
        if (!Visible(imgErrorRoad)) {
            MoveTo(imgErrorRoad, Visible(imgHighSpeed) ? pos1 : pos0);
            Show(imgErrorRoad, true);
        }
        ShowFixed<1>(errorRoadText_, txtErrorRoadTime, seconds);
    } else if (Visible(imgErrorRoad)) {
        Show(imgErrorRoad, false);
        if (Visible(imgHighSpeed)) MoveTo(imgHighSpeed, pos0);
    }
}

void GameInfoViewPresenter::ShowOrHideOverTake(bool show, int32_t combo) {
    // The text is left alone on hiding, so `combo` matters only with show set.
    if (show) SetText(txtCombo, "X" + NumberFormat::Int(combo));
    Show(imgOverTake, show);
}

void GameInfoViewPresenter::UpdateComboTime(float f) {
    if (imgComboTime) imgComboTime->fillAmount(f);
}

void GameInfoViewPresenter::ShowOverTakeScore(bool isRight, const std::string& points) {
    const Ref<ScoreAni>& ani = isRight ? RightScoreAni : LeftScoreAni;
    if (ani) ani->SetText(points);
}

void GameInfoViewPresenter::SetTimeText(const std::string& text) { SetText(txtTime, text); }

void GameInfoViewPresenter::SetCurrentGear(const std::string& text) { SetText(txtCurrentGear, text); }

void GameInfoViewPresenter::SetTimeBoxShown(bool shown) {
    Show(imgTime, shown);
    if (shown) {
        // It moves only while a pickup adds time.
        if (uiMoveAni) uiMoveAni->enabled(false);
        return;
    }
    // Without a clock the pause and camera buttons take its place at the top.
    GameViewPresenter* controls = PanelBase<GameViewPresenter>::Instance.get();
    if (!controls || !imgTime) return;
    // Read after the box was hidden, which is fine because an inactive object keeps its transform.
    // The local y is copied as it stands, so it fits only while the box and the buttons have
    // parents with the same origin and scale.
    const float y = UiTransform::LocalPosition(imgTime->transform()).y;
    for (Button* btn : {controls->btnPause.get(), controls->btnCamera.get()}) {
        if (!btn) continue;
        Vector3 p = UiTransform::LocalPosition(btn->transform());
        p.y = y;
        UiTransform::LocalPosition(btn->transform(), p);
    }
}

void GameInfoViewPresenter::UpdateImgFull(float fuel) {
    // Passed on, so the code that drives the run needs to know only this panel; without the
    // controls panel the value is dropped.
    if (GameViewPresenter* controls = PanelBase<GameViewPresenter>::Instance.get()) controls->UpdateImgFull(fuel);
}

void GameInfoViewPresenter::EnableUiMoveAni(bool on) {
    if (uiMoveAni) uiMoveAni->enabled(on);
}

void GameInfoViewPresenter::HideRunPanels() {
    HidePanel();
    if (GameViewPresenter* controls = PanelBase<GameViewPresenter>::Instance.get()) controls->HidePanel();
}

// ---- layout ----

namespace {
using L = ScreenLayout;

// A badge: a coloured pill with its caption on the left and its figure on the right.
Image* AddBadge(const std::string& name, Transform* root, const std::string& caption, const std::string& textName,
                Vector2 offset, const std::string& sprite, Ref<Text>& figure) {
    Image* badge = L::AddPanel(name, root, L::Left, offset, {196, 44}, sprite);
    UiKit::StyleLabel(L::AddText("Caption", badge->transform(), caption, L::Left, {14, 0}, {110, 40}, 15,
                                 TextAnchor::MiddleLeft));
    figure = Ref<Text>(L::AddText(textName, badge->transform(), "0.0", L::Right, {-14, 0}, {70, 40}, 22,
                                  TextAnchor::MiddleRight));
    UiKit::StyleLabel(figure.get());
    return badge;
}

// The pop-up rises from the origin of its holder, so the holder marks where it appears.
ScoreAni* AddScorePopup(const std::string& name, Transform* root, Vector2 offset) {
    RectTransform* holder = L::Place(DefaultControls::CreateObject(name + "Holder", root), L::Centre, offset, {10, 10});
    Text* txt = L::AddText(name, holder->transform(), "", L::Centre, {0, 0}, {220, 40}, 30, TextAnchor::MiddleCenter);
    UiKit::StyleLabel(txt);
    txt->color(L::kGold);
    auto* ani = txt->gameObject()->AddComponent<ScoreAni>();
    ani->rct = Ref<RectTransform>(txt->rectTransform());
    ani->txt = Ref<Text>(txt);
    // Over the run of the animation the position curve climbs from 0 to 1 while the alpha curve
    // falls from 1 to 0, so the score fades as it rises.
    ani->positionAc = AnimationCurve::Linear(0, 0, 1, 1);
    ani->posY = 60;
    ani->alphaAc = AnimationCurve::Linear(0, 1, 1, 0);
    // Switched off last, once the component has its references and curves.
    txt->gameObject()->SetActive(false);
    return ani;
}

// The speedometer: the dial's marks are drawn for the needle's angles about its pivot, so
// the needle turns about the same point of the dial (a fraction of its rectangle).
constexpr Vector2 kDialSize{180, 135};
// On the 180 by 135 dial this is the point 90 across and 45 up.
constexpr Vector2 kDialPivot{0.5f, 1.0f / 3.0f};   // 100 of 200 across, 50 of 150 up in the kit
constexpr Vector2 kNeedleSize{76, 13};
// On the 76 wide needle this lies about 6.3 from its left end.
constexpr float kNeedlePivotX = 7.0f / 84.0f;     // its inner end, under the hub

void AddSpeedometer(GameInfoViewPresenter* p, Transform* root) {
    Image* dial = L::AddSprite("imgSpeedometer", root, "dial", L::TopRight, {-8, -8}, kDialSize);
    Image* needle = L::AddSprite("imgIndic", dial->transform(), "dial_needle", L::Centre, {0, 0}, kNeedleSize);
    RectTransform* nrt = needle->rectTransform();
    // Both anchors sit on the dial's pivot and anchoredPosition is measured from there to the
    // needle's own pivot, so zero lays one point on the other. Leaving out any of these settings
    // would make the needle swing about a different point than the dial's marks are drawn for.
    nrt->anchorMin(kDialPivot);
    nrt->anchorMax(kDialPivot);
    nrt->pivot({kNeedlePivotX, 0.5f});   // turns about its inner end
    nrt->anchoredPosition({0, 0});
    p->imgIndic = Ref<Image>(needle);
    // Added after the needle, so as a later sibling it is drawn over the needle's inner end.
    Image* hub = L::AddSprite("Hub", dial->transform(), "dial_hub", L::Centre, {0, 0}, {25, 25});
    hub->rectTransform()->anchorMin(kDialPivot);
    hub->rectTransform()->anchorMax(kDialPivot);
    hub->rectTransform()->anchoredPosition({0, 0});
    p->txtCurrentSpeed = Ref<Text>(L::AddText("txtCurrentSpeed", dial->transform(), "00", L::Bottom, {0, 12},
                                              {90, 30}, 26));
    UiKit::StyleLabel(p->txtCurrentSpeed.get());
    p->txtCurrentGear = Ref<Text>(L::AddText("txtCurrentGear", dial->transform(), "1", L::BottomRight, {-16, 8},
                                             {28, 26}, 20, TextAnchor::MiddleCenter));
    UiKit::StyleLabel(p->txtCurrentGear.get());
    p->txtCurrentGear->color(L::kGold);
}
}  // namespace

GameInfoViewPresenter* BuildGameInfoViewPresenter(Transform* canvas) {
    constexpr float kBannerClearance = GameInfoViewPresenter::kBannerClearance;
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    RectTransform* panel = L::CreateGroup("GameInfoView", canvas);
    Transform* root = L::CreateGroup("UIRoot", panel->transform())->transform();
    auto* p = panel->gameObject()->AddComponent<GameInfoViewPresenter>();
    p->UIRoot = Ref<GameObject>(root->gameObject());

    // Score and distance sit below the top banner's strip, which shows while the run starts.
    L::AddPanel("ScorePlate", root, L::Top, {0, -kBannerClearance}, {232, 70}, "plate_clear")->raycastTarget(false);
    p->txtScore = Ref<Text>(L::AddText("txtScore", root, "0", L::Top, {0, -kBannerClearance - 2}, {220, 42}, 36));
    UiKit::StyleLabel(p->txtScore.get());
    p->txtDistance = Ref<Text>(L::AddText("txtDistance", root, "0.00", L::Top, {0, -kBannerClearance - 42},
                                          {200, 24}, 18));
    UiKit::StyleLabel(p->txtDistance.get());
    p->txtDistance->color({0.8f, 0.9f, 1.0f, 1.0f});

    AddSpeedometer(p, root);

    Image* timeBox = L::AddPanel("imgTime", root, L::TopLeft, {10, -10}, {132, 62}, "plate");
    p->imgTime = Ref<Image>(timeBox);
    auto* move = timeBox->gameObject()->AddComponent<UIMoveAni>();
    for (int i = 0; i < 2; ++i) {
        // The bars start 150 apart, the first in the middle of the box and the second well below
        // its 62 high plate. BGs holds them in that order.
        Image* bg = L::AddSprite("BG" + std::to_string(i), timeBox->transform(), "bar_time", L::Centre,
                                 {0, -150.0f * static_cast<float>(i)}, {120, 7});
        // Shown only while a pickup adds time: the animation shows them when it is enabled.
        bg->gameObject()->SetActive(false);
        move->BGs.push_back(Ref<Transform>(bg->transform()));
    }
    // Stays off until EnableUiMoveAni(true); SetTimeBoxShown(true) switches it off again.
    move->enabled(false);
    p->uiMoveAni = Ref<UIMoveAni>(move);
    p->txtTime = Ref<Text>(L::AddText("txtTime", timeBox->transform(), "60", L::Centre, {0, 0}, {120, 56}, 36));
    UiKit::StyleLabel(p->txtTime.get());

    // The offsets of these two badges also set the shared slots, since TakeBadgeSlots reads pos0
    // and pos1 from where they are laid out. Moving a badge here moves the slot for both.
    p->imgHighSpeed = Ref<Image>(AddBadge("imgHighSpeed", root, "HIGH SPEED", "txtHighSpeed", {10, 60},
                                          "badge_amber", p->txtHighSpeed));
    p->imgErrorRoad = Ref<Image>(AddBadge("imgErrorRoad", root, "WRONG WAY", "txtErrorRoadTime", {10, 6},
                                          "badge_stop", p->txtErrorRoadTime));
    // Only this badge is hidden during the build; TakeBadgeSlots hides the wrong-way and overtake
    // ones when the panel starts.
    p->imgHighSpeed->gameObject()->SetActive(false);

    Image* overTake = L::AddPanel("imgOverTake", root, L::Top, {0, -kBannerClearance - 78}, {150, 54}, "plate");
    p->imgOverTake = Ref<Image>(overTake);
    p->txtCombo = Ref<Text>(L::AddText("txtCombo", overTake->transform(), "X1", L::Top, {0, -3}, {140, 36}, 30,
                                       TextAnchor::MiddleCenter));
    UiKit::StyleLabel(p->txtCombo.get());
    p->txtCombo->color(L::kGold);
    p->imgComboTime = Ref<Image>(L::AddFilledImage("imgComboTime", overTake->transform(), L::Bottom, {0, 7},
                                                   {124, 7}, Image::FillMethod::Horizontal, 0));
    p->imgComboTime->sprite(UiKit::Get("bar_combo"));
    p->imgComboTime->raycastTarget(false);

    // One holder on each side of the centre, 170 out and 30 up; ShowOverTakeScore picks between
    // them by its isRight flag.
    p->LeftScoreAni = Ref<ScoreAni>(AddScorePopup("LeftScoreAni", root, {-170, 30}));
    p->RightScoreAni = Ref<ScoreAni>(AddScorePopup("RightScoreAni", root, {170, 30}));
    // Pairs with BeginBuild above. A widget reference assigned after this point would still be
    // unset when the panel wakes.
    Engine::Get().EndBuild();
    return p;
}
