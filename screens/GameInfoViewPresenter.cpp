/*
 * Shows the figures of a run on the HUD and builds the widgets that display them. The update
 * methods take plain values and write them through small helpers that tolerate a missing widget;
 * the frequently changing figures go through a cache so that text is formatted only when it would
 * look different. The high speed and wrong way badges share two slots, whose positions are read
 * one frame after Start. Fuel, the top buttons and hiding at the end of a run also involve
 * GameViewPresenter, which is looked up on each use and may be absent.
 */
#include "screens/GameInfoViewPresenter.h"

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
#include "screens/GameViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/UiTransform.h"
#include "screens/anim/ScoreAni.h"
#include "screens/anim/UIMoveAni.h"

namespace {
// Reads the badge's own switch, not whether its parents are shown. A missing badge counts as
// hidden.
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
    // The tiny nudge away from zero rescues halves that binary fractions leave just short: 1.005 ×
    // 100 comes out slightly below 100.5, and with the nudge it still rounds to 101.
    return std::round(value * scale + (value >= 0 ? 1e-9 : -1e-9));
}

template <int decimals>
void ShowFixed(ShownText<double>& shown, const Ref<Text>& txt, float value) {
    // The rounded figure is the key for the cache: at two decimals, 12.341 and 12.344 both give
    // 1234, so moving between them needs no new text.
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
    // Clears the link only while it still points here, so a HUD that woke later and took it over
    // keeps it.
    if (HudLink::current == this) HudLink::current = nullptr;
}

void GameInfoViewPresenter::Start() { StartCoroutine(TakeBadgeSlots()); }

Routine GameInfoViewPresenter::TakeBadgeSlots() {
    Show(imgOverTake, false);
    Show(imgErrorRoad, false);
    // The layout places the badges during the first frame; the slots are read after it.
    auto frame = NextFrame();
    co_await frame;
    // pos0 is the slot for a badge shown alone and pos1 the one for a second badge. Both come from
    // the badges' built positions, so moving a badge before this point would shift the slots.
    if (imgHighSpeed) pos0 = UiTransform::LocalPosition(imgHighSpeed->transform());
    if (imgErrorRoad) pos1 = UiTransform::LocalPosition(imgErrorRoad->transform());
}

void GameInfoViewPresenter::UpdateCurrentSpeed(float speed) {
    // The readout changes with whole km/h, not every frame: it is formatted again only then,
    // or when something else has written over it.
    const long kmh = std::lround(speed);
    // Padded to two digits, so 5 reads "05".
    speedText_(txtCurrentSpeed.get(), kmh, [kmh] { return NumberFormat::Pad(kmh, 2); });
    // A negative speed gives 0 through the clamp, so the needle rests at its zero mark.
    const float k = std::clamp(speed / kNeedleFullSpeed, 0.0f, 1.0f);
    temp.x = 0;
    temp.y = 0;
    // The angle falls as speed rises: half of kNeedleFullSpeed turns the needle by half the sweep,
    // and anything above full speed stays at the end.
    temp.z = kNeedleZero - kNeedleSweep * k;
    if (Transform* needle = imgIndic ? imgIndic->transform() : nullptr) {
        // A copy for the closure, as temp is a member that the next call overwrites.
        const Vector3 angles = temp;
        // The closure reports whether writing the angles left the rotation bit for bit as it was.
        // The needle's present rotation is passed along with the wanted angles, so a turn made
        // elsewhere is noticed as well.
        needleTurn_(
            [needle, angles] {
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
    // Leaves when nothing changes, so repeated calls don't move a badge already in its slot.
    if (show == Visible(imgHighSpeed)) return;
    if (show) {
        // The first badge to appear gets pos0 and the second pos1. If wrong way is up alone and
        // high speed joins it, high speed goes to pos1, then moves to pos0 once wrong way ends.
        MoveTo(imgHighSpeed, Visible(imgErrorRoad) ? pos1 : pos0);
        Show(imgHighSpeed, true);
    } else {
        Show(imgHighSpeed, false);
        if (Visible(imgErrorRoad)) MoveTo(imgErrorRoad, pos0);
    }
}

// The time doubles as the switch: exactly 0 hides the badge and any other value shows it. The slot
// is chosen only on appearing, while the figure is refreshed on every call.
void GameInfoViewPresenter::UpdateErrorRoad(float seconds) {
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
    // The combo text is written only when showing, so hiding leaves the last figure in place.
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
    // A hidden clock still has its position. Its local y is copied unconverted, which relies on
    // the buttons' parent having its origin at the same height as the clock's; their x stays as it
    // was.
    const float y = UiTransform::LocalPosition(imgTime->transform()).y;
    for (Button* btn : {controls->btnPause.get(), controls->btnCamera.get()}) {
        if (!btn) continue;
        Vector3 p = UiTransform::LocalPosition(btn->transform());
        p.y = y;
        UiTransform::LocalPosition(btn->transform(), p);
    }
}

void GameInfoViewPresenter::UpdateImgFull(float fuel) {
    // The fuel display belongs to the controls panel, so the value is passed on, or dropped when
    // that panel doesn't exist.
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
const Color kBadge(0.1f, 0.12f, 0.16f, 0.75f);
const Color kAccent(1.0f, 0.8f, 0.2f, 1.0f);

// A badge: a dark plate with its caption on the left and its figure on the right.
Image* AddBadge(const std::string& name, Transform* root, const std::string& caption, const std::string& textName,
                Vector2 offset, Ref<Text>& figure) {
    Image* badge = L::AddImage(name, root, L::Left, offset, {190, 44}, kBadge);
    L::AddText("Caption", badge->transform(), caption, L::Left, {8, 0}, {110, 40}, 16, TextAnchor::MiddleLeft,
               kAccent);
    // Handed back through the parameter, since the return value is already the badge itself.
    figure = Ref<Text>(L::AddText(textName, badge->transform(), "0.0", L::Right, {-8, 0}, {70, 40}, 22,
                                  TextAnchor::MiddleRight));
    return badge;
}

// The pop-up rises from the origin of its holder, so the holder marks where it appears.
ScoreAni* AddScorePopup(const std::string& name, Transform* root, Vector2 offset) {
    RectTransform* holder = L::Place(DefaultControls::CreateObject(name + "Holder", root), L::Centre, offset, {10, 10});
    Text* txt = L::AddText(name, holder->transform(), "", L::Centre, {0, 0}, {220, 40}, 30, TextAnchor::MiddleCenter,
                           kAccent);
    auto* ani = txt->gameObject()->AddComponent<ScoreAni>();
    ani->rct = Ref<RectTransform>(txt->rectTransform());
    ani->txt = Ref<Text>(txt);
    // Over curve time 0 to 1 the position curve climbs from 0 to 1 while the alpha curve falls
    // from 1 to 0.
    ani->positionAc = AnimationCurve::Linear(0, 0, 1, 1);
    ani->posY = 60;
    ani->alphaAc = AnimationCurve::Linear(0, 1, 1, 0);
    txt->gameObject()->SetActive(false);
    return ani;
}
}  // namespace

GameInfoViewPresenter* BuildGameInfoViewPresenter(Transform* canvas) {
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    RectTransform* panel = L::CreateGroup("GameInfoView", canvas);
    Transform* root = L::CreateGroup("UIRoot", panel->transform())->transform();
    auto* p = panel->gameObject()->AddComponent<GameInfoViewPresenter>();
    p->UIRoot = Ref<GameObject>(root->gameObject());

    p->txtScore = Ref<Text>(L::AddText("txtScore", root, "0", L::Top, {0, -8}, {260, 44}, 34));
    p->txtDistance = Ref<Text>(L::AddText("txtDistance", root, "0.00", L::Top, {0, -52}, {200, 28}, 20));

    Image* dial = L::AddImage("imgSpeedometer", root, L::TopRight, {-10, -10}, {180, 110}, kBadge);
    Image* needle = L::AddImage("imgIndic", dial->transform(), L::Bottom, {0, 34}, {72, 6}, kAccent);
    needle->rectTransform()->pivot({0, 0.5f});   // turns about its inner end
    // Decoration only, so it must not catch touches.
    needle->raycastTarget(false);
    p->imgIndic = Ref<Image>(needle);
    p->txtCurrentSpeed = Ref<Text>(L::AddText("txtCurrentSpeed", dial->transform(), "00", L::Bottom, {0, 4},
                                              {90, 28}, 24));
    p->txtCurrentGear = Ref<Text>(L::AddText("txtCurrentGear", dial->transform(), "1", L::BottomRight, {-8, 4},
                                             {30, 28}, 22, TextAnchor::MiddleCenter, kAccent));

    Image* timeBox = L::AddImage("imgTime", root, L::TopLeft, {10, -10}, {130, 60}, kBadge);
    p->imgTime = Ref<Image>(timeBox);
    auto* move = timeBox->gameObject()->AddComponent<UIMoveAni>();
    for (int i = 0; i < 2; ++i) {
        // The second strip starts 150 below the first, well outside the box, which is only 60
        // high.
        Image* bg = L::AddImage("BG" + std::to_string(i), timeBox->transform(), L::Centre,
                                {0, -150.0f * static_cast<float>(i)}, {130, 6}, {0.35f, 0.95f, 0.4f, 0.5f});
        bg->raycastTarget(false);
        move->BGs.push_back(Ref<Transform>(bg->transform()));
    }
    // The strips stay still until EnableUiMoveAni switches the animation on.
    move->enabled(false);
    p->uiMoveAni = Ref<UIMoveAni>(move);
    p->txtTime = Ref<Text>(L::AddText("txtTime", timeBox->transform(), "60", L::Centre, {0, 0}, {120, 56}, 34));

    // The offsets of the two badges become the slots: with 60 and 6 for plates 44 high, a gap of
    // 10 remains between them when both are up.
    p->imgHighSpeed = Ref<Image>(AddBadge("imgHighSpeed", root, "HIGH SPEED", "txtHighSpeed", {10, 60},
                                          p->txtHighSpeed));
    p->imgErrorRoad = Ref<Image>(AddBadge("imgErrorRoad", root, "WRONG WAY", "txtErrorRoadTime", {10, 6},
                                          p->txtErrorRoadTime));
    // The wrong way and overtake plates are switched off by TakeBadgeSlots instead.
    p->imgHighSpeed->gameObject()->SetActive(false);

    Image* overTake = L::AddImage("imgOverTake", root, L::Top, {0, -90}, {160, 52}, kBadge);
    p->imgOverTake = Ref<Image>(overTake);
    p->txtCombo = Ref<Text>(L::AddText("txtCombo", overTake->transform(), "X1", L::Top, {0, -2}, {150, 38}, 30,
                                       TextAnchor::MiddleCenter, kAccent));
    p->imgComboTime = Ref<Image>(L::AddFilledImage("imgComboTime", overTake->transform(), L::Bottom, {0, 5},
                                                   {140, 6}, Image::FillMethod::Horizontal, 0, kAccent));

    // Mirrored about the centre, matching the side that ShowOverTakeScore selects.
    p->LeftScoreAni = Ref<ScoreAni>(AddScorePopup("LeftScoreAni", root, {-170, 30}));
    p->RightScoreAni = Ref<ScoreAni>(AddScorePopup("RightScoreAni", root, {170, 30}));
    // Pairs with BeginBuild above. Any new widget must be stored in its field before this call,
    // and an early return in between would leave the build open.
    Engine::Get().EndBuild();
    return p;
}
