/*
 * Turns touches on the driving controls into calls on the driving input and the current run, and
 * builds the widgets those touches land on. Held buttons report press and release through
 * listeners into one handler that matches names, while horn, camera and pause take clicks. The
 * layout must name each held button exactly as BtnAlways compares it, since that name is the link
 * between the two halves. The driving input and the run are looked up at each press, so a call
 * that finds none does nothing.
 */
#include "screens/run/GameViewPresenter.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VirtualControls.h"
#include "run/controller/GameController.h"
#include "run/controller/RunScreenLinks.h"
#include "screens/run/CurrentRun.h"
#include "screens/EventTriggerListener.h"
#include "screens/run/PauseViewPresenter.h"
#include "screens/ScreenLayout.h"
#include "screens/UiSound.h"
#include "sdk/core/SDKMgr.h"

void GameViewPresenter::Awake() {
    PanelBase::Awake();
    // An empty field is skipped, so a layout may leave a control out. Each listener passes on its
    // button's object, which BtnAlways needs to tell which one it was.
    for (const Ref<Button>& btn : {btnSteerLeft, btnSteerRight, btnFull, btnBrakeW, btnThrottleW, btnBrakeG,
                                   btnThrottleG, btnThrottleA, btnBrakeA}) {
        if (!btn) continue;
        EventTriggerListener* listener = EventTriggerListener::Get(btn->gameObject());
        listener->onDown = [this](GameObject* go) { OnDownAlways(go); };
        listener->onUp = [this](GameObject* go) { OnUpAlways(go); };
    }
    RegisterBtn(btnHorn.get(), [this] { OnBtnHornClick(); });
    RegisterBtn(btnPause.get(), [this] { OnBtnPauseClick(); });
    RegisterBtn(btnCamera.get(), [this] { OnBtnCameraClick(); });

    // Keys and gamepad buttons press these as a finger would.
    if (btnFull) VirtualControls::Bind("Boost", btnFull->gameObject());
    if (btnHorn) VirtualControls::Bind("Horn", btnHorn->gameObject());
    if (btnCamera) VirtualControls::Bind("Camera", btnCamera->gameObject());
    if (btnPause) VirtualControls::Bind("Pause", btnPause->gameObject());
}

// Each control set has its own pedals, so one action answers to several names. Steering and pedals
// are dropped when no driving input is current, but boost goes to UseFull and needs only a run. An
// unlisted name does nothing, so a renamed button goes dead without an error.
void GameViewPresenter::BtnAlways(GameObject* go, bool b) {
    if (!go) return;
    const std::string& name = go->name;
    DrivingControlsLink* input = DrivingControlsLink::current;
    if (name == "btnThrottleW" || name == "btnThrottleG" || name == "btnThrottleA") {
        if (input) input->Accel(b);
    } else if (name == "btnBrakeW" || name == "btnBrakeG" || name == "btnBrakeA1" || name == "btnBrakeA2") {
        if (input) input->Brake(b);
    } else if (name == "btnSteerLeft") {
        if (input) input->SetLeft(b);
    } else if (name == "btnSteerRight") {
        if (input) input->SetRight(b);
    } else if (name == "btnFull") {
        UseFull(b);
    }
}

void GameViewPresenter::OnBtnHornClick() {
    if (auto gc = CurrentRun::Controller()) gc->CarHorn();
}

void GameViewPresenter::OnBtnCameraClick() {
    UiSound::Play("ButtonClick");
    if (auto gc = CurrentRun::Controller()) gc->SetCameraParent();
}

void GameViewPresenter::OnBtnPauseClick() {
    if (UIRoot) UIRoot->SetActive(false);
    UiSound::Play("ButtonClick");
    if (PauseViewPresenter* pause = PanelBase<PauseViewPresenter>::Instance.get()) {
        pause->Pause();
        pause->ShowPanel();
    }
}

// useFull is set before CarFull is called, so the run already holds the new state during that
// call.
void GameViewPresenter::UseFull(bool flag) {
    auto gc = CurrentRun::Controller();
    if (!gc) return;
    gc->useFull = flag;
    gc->CarFull(flag);
}

// With kGaugePerFuel at 0.1, a fuel of 5 gives a fill of 0.5 and a fuel of 10 a full bar.
void GameViewPresenter::UpdateImgFull(float fuel) {
    if (imgFull) imgFull->fillAmount(fuel * kGaugePerFuel);
}

void GameViewPresenter::ShowPanel() {
    PanelBehaviour::ShowPanel();
    SDKMgr::Instance()->HideBanner();
}

// ---- layout ----

namespace {
using L = ScreenLayout;
using Style = UiKit::Style;

Ref<Button> AddControl(const std::string& name, Transform* parent, const std::string& label, Vector2 anchor,
                       Vector2 offset, Vector2 size, Style style, const std::string& icon) {
    return Ref<Button>(L::AddKitButton(name, parent, label, anchor, offset, size, style, icon, 16));
}

// The labelled fuel gauge over the boost button: a caption with its bolt over a bar.
Image* AddBoostGauge(Transform* root) {
    Image* plate = L::AddPanel("BoostGauge", root, L::BottomRight, {-14, 250}, {122, 40}, "plate_clear");
    plate->raycastTarget(false);
    UiKit::AddIcon(plate->transform(), "icon_boost", {-44, 7}, {20, 20});
    UiKit::StyleLabel(L::AddText("Caption", plate->transform(), "BOOST", L::TopLeft, {24, -2}, {80, 20}, 13,
                                 TextAnchor::MiddleLeft));
    // The 102 by 10 fill sits 2 units higher than this 106 by 14 track, which leaves a 2-unit rim
    // of track all round.
    Image* track = L::AddPanel("Track", plate->transform(), L::Bottom, {0, 6}, {106, 14}, "bar_track");
    track->raycastTarget(false);
    Image* fill = L::AddFilledImage("imgFull", plate->transform(), L::Bottom, {0, 8}, {102, 10},
                                    Image::FillMethod::Horizontal, 0);
    fill->sprite(UiKit::Get("bar_boost"));
    // If the kit has no bar_boost sprite, a plain cyan bar stands in, so the fuel level can still
    // be read.
    if (!fill->sprite()) fill->color({0.0f, 0.9f, 1.0f, 1.0f});
    fill->raycastTarget(false);
    return fill;
}
}  // namespace

GameViewPresenter* BuildGameViewPresenter(Transform* canvas) {
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    RectTransform* panel = L::CreateGroup("GameView", canvas);
    Transform* root = L::CreateGroup("UIRoot", panel->transform())->transform();
    // The component is added before its buttons exist, which works only inside the build bracket:
    // if Awake ran here it would find the fields empty and attach no listeners.
    auto* p = panel->gameObject()->AddComponent<GameViewPresenter>();
    p->UIRoot = Ref<GameObject>(root->gameObject());

    // The steering wheel itself belongs to the driving input; its set holds the pedals.
    Transform* wheelSet = L::CreateGroup("WheelControl", root)->transform();
    p->btnThrottleW = AddControl("btnThrottleW", wheelSet, "GAS", L::BottomRight, {-20, 20}, {110, 150}, Style::Go,
                                 "icon_gas");
    p->btnBrakeW = AddControl("btnBrakeW", wheelSet, "BRAKE", L::BottomRight, {-140, 20}, {100, 100}, Style::Stop,
                              "icon_brake");

    Transform* tiltSet = L::CreateGroup("TiltControl", root)->transform();
    p->btnThrottleG = AddControl("btnThrottleG", tiltSet, "GAS", L::BottomRight, {-20, 20}, {110, 150}, Style::Go,
                                 "icon_gas");
    // This set has no steering arrows in the bottom left corner, so the brake can take it at full
    // pedal size.
    p->btnBrakeG = AddControl("btnBrakeG", tiltSet, "BRAKE", L::BottomLeft, {20, 20}, {110, 150}, Style::Stop,
                              "icon_brake");

    Transform* arrowSet = L::CreateGroup("ArrowControl", root)->transform();
    p->btnSteerLeft = AddControl("btnSteerLeft", arrowSet, "", L::BottomLeft, {16, 20}, {100, 100}, Style::Hud,
                                 "icon_steer_left");
    p->btnSteerRight = AddControl("btnSteerRight", arrowSet, "", L::BottomLeft, {126, 20}, {100, 100}, Style::Hud,
                                  "icon_steer_right");
    p->btnThrottleA = AddControl("btnThrottleA", arrowSet, "GAS", L::BottomRight, {-20, 20}, {110, 150}, Style::Go,
                                 "icon_gas");
    // The field is btnBrakeA but the object is named btnBrakeA1, the name BtnAlways looks for.
    p->btnBrakeA = AddControl("btnBrakeA1", arrowSet, "BRAKE", L::BottomRight, {-140, 20}, {100, 100}, Style::Stop,
                              "icon_brake");

    // The right-hand stack keeps 8-unit gaps: gas ends at 20 + 150 = 170 and boost starts at 178,
    // then boost ends at 242 and its gauge starts at 250. Changing one height means moving what is
    // above it.
    p->btnFull = AddControl("btnFull", root, "BOOST", L::BottomRight, {-20, 178}, {110, 64}, Style::Sky, "icon_boost");
    p->imgFull = Ref<Image>(AddBoostGauge(root));
    p->btnHorn = AddControl("btnHorn", root, "HORN", L::BottomRight, {-140, 128}, {100, 56}, Style::Amber, "icon_horn");
    p->btnPause = AddControl("btnPause", root, "", L::TopLeft, {10, -80}, {60, 60}, Style::Hud, "icon_pause");
    p->btnCamera = AddControl("btnCamera", root, "", L::TopLeft, {76, -80}, {60, 60}, Style::Hud, "icon_camera");
    Engine::Get().EndBuild();
    return p;
}
