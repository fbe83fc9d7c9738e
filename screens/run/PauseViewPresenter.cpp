/*
 * Freezes the run, shows its figures and settings, and lets it go again after a countdown; the
 * second half builds the widgets for that. Pause and ShowPanel are separate steps: the first stops
 * time, sound and driving controls, the second fills and shows the panel. HidePanel only starts
 * the countdown, and the run moves again when its callback, normally Resume, is called. The
 * settings handlers write to SetManager first and then refresh from it, so the stored value
 * decides what the widgets and the car show. Restart and quit leave without the countdown.
 */
#include "screens/run/PauseViewPresenter.h"

#include "bridge/Ads.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/SetManager.h"
#include "progress/TruncateToInt.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "common/SoundManager.h"
#include "screens/CanvasMatch.h"
#include "screens/run/CurrentRun.h"
#include "screens/run/GameViewPresenter.h"
#include "screens/LoadingView.h"
#include "screens/run/PauseAni.h"
#include "screens/ScreenLayout.h"
#include "screens/menu/SettingChoices.h"
#include "screens/UiSound.h"
#include "screens/UiTransform.h"
#include "screens/anim/TimeZO.h"
#include "sdk/core/SDKMgr.h"

namespace {
// Undoes the muting of Pause for restart and quit, which leave without passing through Resume.
void EnableAllSources() {
    for (AudioSource* s : AudioSource::All()) s->enabled(true);
}

void Show(const Ref<Image>& img, bool show) {
    if (img) img->gameObject()->SetActive(show);
}

// Looked up at each use and null when the scene has no driving controls, so both callers test it.
GameViewPresenter* Controls() { return PanelBase<GameViewPresenter>::Instance.get(); }
}  // namespace

void PauseViewPresenter::Awake() {
    PanelBase::Awake();
    PauseLink::current = this;
    if (dropCamera) dropCamera->onValueChanged.AddListener([this](int i) { DropCameraChange(i); });
    if (dropControl) dropControl->onValueChanged.AddListener([this](int i) { DropControlChange(i); });
    RegisterBtn(btnResume.get(), [this] { ResumeGame(); });
    RegisterBtn(btnQuit.get(), [this] { OnBtnQuitClick(); });
    RegisterBtn(btnShowSet.get(), [this] { OnBtnShowSetClick(); });
    RegisterBtn(btnRestart.get(), [this] { OnBtnRestartClick(); });
    RegisterBtn(btnMirrors.get(), [this] { OnBtnMirrorsClick(); });
    RegisterBtn(btnSound.get(), [this] { OnBtnSoundClick(); });
    RegisterBtn(btnCloseSet.get(), [this] { OnBtnCloseSetClick(); });

    // Wide screens keep the layout's height, narrower ones its width.
    CanvasMatch::ApplyToParentOf(transform());
}

void PauseViewPresenter::OnDestroy() {
    // Another pause screen may have registered since; its link must survive the end of this one.
    if (PauseLink::current == this) PauseLink::current = nullptr;
}

void PauseViewPresenter::Pause() {
    if (GameViewPresenter* controls = Controls()) controls->HidePanel();
    Time::timeScale(0);
    // The click source stays enabled so that the panel's own buttons can be heard. Without a
    // SoundManager this is null, and every source is switched off.
    AudioSource* clicks = SoundManager::Instance ? SoundManager::Instance->btnAudioSource.get() : nullptr;
    for (AudioSource* s : AudioSource::All()) s->enabled(s == clicks);
}

void PauseViewPresenter::Resume() {
    if (GameViewPresenter* controls = Controls()) controls->ShowPanel();
    Time::timeScale(1);
    for (AudioSource* s : AudioSource::All()) {
        s->enabled(true);
        // Looping sounds are started again by hand; a one-shot sound that the pause cut off is not
        // repeated.
        if (s->loop()) s->Play();
    }
}

// Does not call Pause itself: whoever opens the panel freezes the run first, as OnApplicationFocus
// does. The figures are read once, here, which is enough while the run stands still.
void PauseViewPresenter::ShowPanel() {
    // A countdown under way (a resume, a continue) stops here; resuming from the panel
    // counts down again and then does what it would have done.
    if (pauseAni)
        if (std::function<void()> pending = pauseAni->Interrupt()) interrupted_ = std::move(pending);
    PanelBehaviour::ShowPanel();
    SDKMgr::Instance()->ShowBanner("", true);
    // Applies the stored control choice to the run again at every opening, not only when the
    // dropdown changes.
    SetDefController();
    SetMirrorsAndSound();
    if (auto gc = CurrentRun::Controller())
        UpdatePauseInfo(TruncateToInt(gc->score), gc->distance, gc->miss, gc->highSpeedAll);
    // Without notifying: showing the stored values must not move the camera or switch
    // the controls (the camera button may have left the camera elsewhere).
    if (SetManager* set = SetManager::Instance) {
        if (dropCamera) dropCamera->SetValueWithoutNotify(set->CameraType());
        if (dropControl) dropControl->SetValueWithoutNotify(set->ControlType());
    }
}

// The panel goes at once, but the run stays frozen until the countdown calls back.
void PauseViewPresenter::HidePanel() {
    PanelBehaviour::HidePanel();
    SDKMgr::Instance()->HideBanner();
    // A callback taken from an interrupted countdown comes before a plain Resume. If a continue's
    // countdown is cut short, its callback waits in interrupted_, goes into the next countdown,
    // and is handed back again should that one be interrupted too.
    std::function<void()> done = interrupted_ ? std::move(interrupted_) : [this] { Resume(); };
    // A moved-from std::function has no specified content, so it is emptied explicitly; otherwise
    // a later resume might take it for a pending callback.
    interrupted_ = nullptr;
    ShowCountdown(std::move(done));
}

// Without a countdown widget the callback runs immediately, so the run cannot stay frozen for lack
// of pictures. An empty callback is accepted.
void PauseViewPresenter::ShowCountdown(std::function<void()> done) {
    if (pauseAni)
        pauseAni->Show(std::move(done));
    else if (done)
        done();
}

void PauseViewPresenter::UpdatePauseInfo(int32_t score, float dis, int32_t miss, float high) {
    if (txtScore) txtScore->text(NumberFormat::Int(score));
    // One decimal and the unit without a space: 12.34 is shown as 12.3KM.
    if (txtDistance) txtDistance->text(NumberFormat::Fixed(dis, 1) + "KM");
    if (txtMiss) txtMiss->text(NumberFormat::Int(miss));
    if (txtHightSpeed) txtHightSpeed->text(NumberFormat::Fixed(high, 1) + "SEC");
}

void PauseViewPresenter::SetDefController() {
    if (!SetManager::Instance) return;
    const int32_t type = SetManager::Instance->ControlType();
    // Only 0, 1 and 2 are control types; any other stored value leaves the current controls as
    // they are.
    if (type < 0 || type > 2) return;
    auto gc = CurrentRun::Controller();
    // The choice lives in two places, the car's wheel flag and the on-screen controls, and both
    // must follow it. Type 2 sets the flag; 0 and 1 clear it.
    if (gc && gc->lineCarControl) gc->lineCarControl->wheelControl = type == 2;
    if (DrivingControlsLink::current) DrivingControlsLink::current->SwitchController(type);
}

void PauseViewPresenter::DropControlChange(int32_t i) {
    // Stored first, because SetDefController reads the stored value and would otherwise apply the
    // previous choice.
    if (SetManager::Instance) SetManager::Instance->ControlType(i);
    SetDefController();
}

void PauseViewPresenter::DropCameraChange(int32_t i) {
    // The choice is kept even when no run is there to show it; with a run, indices 0 to 3 also
    // move the camera at once.
    if (SetManager::Instance) SetManager::Instance->CameraType(i);
    auto gc = CurrentRun::Controller();
    if (!gc) return;
    if (i >= 0 && i <= 3) gc->SetCameraParent(i);
    gc->currentCameraParentIndex = i;
}

void PauseViewPresenter::OnBtnMirrorsClick() {
    UiSound::Play("ButtonClick");
    if (!SetManager::Instance) return;
    // Flips the stored value and lets SetMirrorsAndSound redraw from it, so the marker cannot
    // drift from the setting.
    SetManager::Instance->UseMirrors(!SetManager::Instance->UseMirrors());
    SetMirrorsAndSound();
}

void PauseViewPresenter::OnBtnSoundClick() {
    if (!SetManager::Instance) return;
    SetManager::Instance->SoundMute(!SetManager::Instance->SoundMute());
    SetMirrorsAndSound();
}

void PauseViewPresenter::SetMirrorsAndSound() {
    if (!SetManager::Instance) return;
    const bool mirrors = SetManager::Instance->UseMirrors();
    const bool muted = SetManager::Instance->SoundMute();
    Show(imgonmirrors, mirrors);
    Show(imgoffmirrors, !mirrors);
    // The stored value says muted while the marker says sound, hence the negation: false shows ON
    // and true shows OFF.
    Show(imgonsound, !muted);
    Show(imgoffsound, muted);
}

void PauseViewPresenter::OnBtnShowSetClick() {
    UiSound::Play("ButtonClick");
    Show(imgSet, true);
    // The two pages share the same place and size, so one goes as the other comes.
    Show(imgPause, false);
}

void PauseViewPresenter::OnBtnCloseSetClick() {
    UiSound::Play("ButtonClick");
    Show(imgSet, false);
    Show(imgPause, true);
}

void PauseViewPresenter::OnBtnRestartClick() {
    UiSound::Play("ButtonClick");
    EnableAllSources();
    if (GameMgr::Instance) GameMgr::Instance->RestartGame();
}

void PauseViewPresenter::OnBtnQuitClick() {
    EnableAllSources();
    // The advertisement may end after this screen is destroyed. The Ref guards the load routine,
    // which runs on the screen itself.
    auto toGarage = [self = Ref<PauseViewPresenter>(this)] {
        if (LoadingView::Instance) LoadingView::Instance->Show();
        if (self) self->StartCoroutine(self->LoadGarage());
    };
    if (Ads::ads)
        Ads::ads->showAdMobInterstitial(toGarage);
    else
        toGarage();   // a run scene opened without the game's bridge
}

Routine PauseViewPresenter::LoadGarage() {
    // Real time, because Pause has set the time scale to 0 and a wait on game time would never
    // finish.
    auto wait = WaitForSecondsRealtime(kQuitDelay);
    co_await wait;
    // Set back before loading, or the garage would start frozen.
    Time::timeScale(1);
    SceneManager::LoadScene(kGarageScene);
}

void PauseViewPresenter::CreateReminder() { CreateFrozen(Reminder); }

// Each kind of first-time hint has its own template. A kind whose template is not set shows
// nothing and leaves the run going, since CreateFrozen checks before it pauses.
void PauseViewPresenter::CreateFristTs(TStype ts) {
    switch (ts) {
        case TStype::HighSpeed: CreateFrozen(tsHighSpeed); break;
        case TStype::OverTake: CreateFrozen(tsOverTake); break;
        case TStype::OverTakeCombo: CreateFrozen(tsOverTakeCombo); break;
        case TStype::ErrorRoad: CreateFrozen(tsErrorRoad); break;
    }
}

void PauseViewPresenter::CreateFrozen(const Template& t) {
    // Nothing to show means nothing would ever close it: the run must not stay frozen.
    if (!t || !UIRoot) return;
    // Placed beside UIRoot and not under it: the root is inactive while the panel is hidden, and a
    // child of it would not be seen.
    GameObject* copy = Instantiate(t, UIRoot->transform()->parent());
    if (!copy) return;
    UiTransform::LocalPosition(copy->transform(), Vector3::zero());
    copy->transform()->localRotation(Quaternion::identity());
    // Last, so that neither early return above can leave a frozen run behind. The pause panel
    // itself is not opened; the copy stands alone on the screen.
    Pause();
}

// Losing focus and gaining it are treated alike, so the player also comes back to a paused run.
// Nothing happens before the run has started or once it is over, when the pause panel would cover
// the game-over screen.
void PauseViewPresenter::OnApplicationFocus(bool /*focus*/) {
    auto gc = CurrentRun::Controller();
    const bool over = GameMgr::Instance && GameMgr::Instance->over;
    if (!gc || !gc->start || over) return;
    Pause();
    ShowPanel();
}

// ---- layout ----

namespace {
using L = ScreenLayout;
using Style = UiKit::Style;
const Color kCaption(0.12f, 0.37f, 0.82f, 1.0f);   // sky, deep

Text* Title(Transform* page, const std::string& text) {
    Text* t = L::AddText("Title", page, text, L::Top, {0, -20}, {300, 44}, 34, TextAnchor::MiddleCenter, L::kInk);
    t->fontStyle(FontStyle::Bold);
    return t;
}

// Adds one row, a fixed caption and its figure, and returns only the figure, the part that
// changes. It reads 0 until UpdatePauseInfo writes it. The callers step y by 30, the height of a
// row, so rows touch without overlapping.
Ref<Text> AddFigure(Transform* page, const std::string& caption, const std::string& name, float y) {
    Text* c = L::AddText(name + "Caption", page, caption, L::Top, {-80, y}, {200, 30}, 18, TextAnchor::MiddleLeft,
                         kCaption);
    c->fontStyle(FontStyle::Bold);
    Text* figure = L::AddText(name, page, "0", L::Top, {110, y}, {160, 30}, 22, TextAnchor::MiddleRight, L::kInk);
    figure->fontStyle(FontStyle::Bold);
    return Ref<Text>(figure);
}

// A state marker at the right end of its button: a kit icon, or a pill with a word.
Ref<Image> AddState(const std::string& name, Button* owner, const std::string& sprite, const std::string& word) {
    Image* marker = word.empty() ? L::AddSprite(name, owner->transform(), sprite, L::Right, {-12, 2}, {36, 36})
                                 : L::AddPanel(name, owner->transform(), L::Right, {-10, 2}, {64, 34}, sprite);
    // The marker lies on top of its button; as a raycast target it would take the taps meant for
    // the button.
    marker->raycastTarget(false);
    if (!word.empty())
        UiKit::StyleLabel(L::AddText("Text", marker->transform(), word, L::Centre, {0, 0}, {60, 30}, 15));
    return Ref<Image>(marker);
}

Ref<Dropdown> AddDrop(const std::string& name, Transform* page, const std::string& caption,
                      const std::vector<std::string>& options, float y) {
    Text* c = L::AddText(name + "Caption", page, caption, L::Top, {-100, y}, {160, 40}, 18, TextAnchor::MiddleLeft,
                         kCaption);
    c->fontStyle(FontStyle::Bold);
    Dropdown* drop = DefaultControls::CreateDropdown(name, page, options, {190, 44});
    L::Place(drop->GetComponent<RectTransform>(), L::Top, {90, y}, {190, 44});
    UiKit::SkinSelectable(drop, Style::Sky);
    // The label is a child of the ready-made control and is found by name, so a dropdown without
    // one is left unstyled.
    if (Transform* label = drop->transform()->Find("Label")) {
        UiKit::StyleLabel(label->GetComponent<Text>());
        // Moves the label's left edge in by 14 and its bottom edge up by 4, clear of the skin's
        // border.
        label->GetComponent<RectTransform>()->offsetMin({14, 4});
    }
    return Ref<Dropdown>(drop);
}
}  // namespace

PauseViewPresenter* BuildPauseViewPresenter(Transform* canvas) {
    Engine::Get().BeginBuild();   // the panel wakes once its widgets are set
    // The outer group stays active and carries the presenter, the countdown and, if needed,
    // TimeZO; only UIRoot inside it is shown and hidden. Were the presenter on the root, hiding
    // the panel would switch it off together with its coroutines.
    RectTransform* panel = L::CreateGroup("PauseView", canvas);
    RectTransform* rootRt = L::CreateGroup("UIRoot", panel->transform());
    // Dims the whole screen; at an alpha of 0.6 the frozen run still shows through.
    rootRt->gameObject()->AddComponent<Image>()->color({0.02f, 0.04f, 0.1f, 0.6f});
    Transform* root = rootRt->transform();
    auto* p = panel->gameObject()->AddComponent<PauseViewPresenter>();
    p->UIRoot = Ref<GameObject>(root->gameObject());
    // The countdown runs on real time, which TimeZO measures.
    if (!FindObjectOfType<TimeZO>(true)) panel->gameObject()->AddComponent<TimeZO>();

    Image* main = L::AddPanel("imgPause", root, L::Centre, {0, 0}, {470, 390});
    p->imgPause = Ref<Image>(main);
    Transform* m = main->transform();
    Title(m, "PAUSED");
    p->txtScore = AddFigure(m, "SCORE", "txtScore", -74);
    p->txtDistance = AddFigure(m, "DISTANCE", "txtDistance", -104);
    p->txtMiss = AddFigure(m, "NEAR MISSES", "txtMiss", -134);
    p->txtHightSpeed = AddFigure(m, "HIGH SPEED", "txtHightSpeed", -164);
    // The four buttons form a grid. Centres 208 apart at a width of 196 leave 12 between columns,
    // and steps of 66 at a height of 60 leave 6 between rows.
    p->btnResume = Ref<Button>(L::AddKitButton("btnResume", m, "RESUME", L::Bottom, {-104, 90}, {196, 60},
                                               Style::Amber, "icon_play", 22));
    p->btnRestart = Ref<Button>(L::AddKitButton("btnRestart", m, "RESTART", L::Bottom, {104, 90}, {196, 60},
                                                Style::Go, "icon_restart", 22));
    p->btnShowSet = Ref<Button>(L::AddKitButton("btnShowSet", m, "SETTINGS", L::Bottom, {-104, 24}, {196, 60},
                                                Style::Sky, "icon_settings", 22));
    p->btnQuit = Ref<Button>(L::AddKitButton("btnQuit", m, "GARAGE", L::Bottom, {104, 24}, {196, 60}, Style::Stop,
                                             "icon_close", 22));
    p->btnResume->isCancel(true);   // Escape pauses, and Escape again resumes

    Image* set = L::AddPanel("imgSet", root, L::Centre, {0, 0}, {470, 390});
    p->imgSet = Ref<Image>(set);
    Transform* s = set->transform();
    Title(s, "SETTINGS");
    Button* mirrors = L::AddKitButton("btnMirrors", s, "MIRRORS", L::Top, {0, -72}, {320, 52}, Style::Sky,
                                      "icon_mirrors", 20);
    p->btnMirrors = Ref<Button>(mirrors);
    // Both markers of a pair occupy the same spot; SetMirrorsAndSound, run at each opening, leaves
    // one of them visible.
    p->imgonmirrors = AddState("imgonmirrors", mirrors, "badge_go", "ON");
    p->imgoffmirrors = AddState("imgoffmirrors", mirrors, "badge_stop", "OFF");
    Button* sound = L::AddKitButton("btnSound", s, "SOUND", L::Top, {0, -130}, {320, 52}, Style::Sky, "icon_sound_on",
                                    20);
    p->btnSound = Ref<Button>(sound);
    p->imgonsound = AddState("imgonsound", sound, "badge_go", "ON");
    p->imgoffsound = AddState("imgoffsound", sound, "badge_stop", "OFF");
    // The position of an option is the number that gets stored: the camera handler expects 0 to 3,
    // and the third control name, index 2, turns on wheelControl. Reordering either list changes
    // what saved settings mean.
    p->dropCamera = AddDrop("dropCamera", s, "CAMERA", SettingChoices::CameraNames(), -190);
    p->dropControl = AddDrop("dropControl", s, "CONTROLS", SettingChoices::ControlNames(), -242);
    p->btnCloseSet = Ref<Button>(L::AddKitButton("btnCloseSet", s, "BACK", L::Bottom, {0, 24}, {200, 60},
                                                 Style::Amber, "icon_back", 22));
    // On this page Escape goes back to the pause page and does not resume.
    p->btnCloseSet->isCancel(true);
    // The pause page is thus the one seen at the first opening.
    set->gameObject()->SetActive(false);

    // Outside the root: the countdown shows after the screen has gone.
    p->pauseAni = Ref<PauseAni>(BuildPauseAni(panel->transform()));
    root->gameObject()->SetActive(false);
    // Must follow the last assignment: Awake binds the buttons and dropdowns it finds set, and one
    // assigned later would stay without a handler.
    Engine::Get().EndBuild();
    return p;
}
