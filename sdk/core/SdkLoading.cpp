/*
 * Shows one waiting overlay for the whole program, driven through static calls. Show() builds it
 * on first use and arms the text, the countdown and the time-out action; Update() then counts
 * down, swaps in the tips and at last runs the action. Hide() ends the wait without running the
 * action, and a tap ends it early once the countdown has run out. m_ShowCount lets Update() notice
 * that the action has begun a new wait.
 */
#include "sdk/core/SdkLoading.h"

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kLoadingText = "Loading...";
// A full turn takes 360 / 180 = 2 seconds.
constexpr float kSpinDegreesPerSecond = -180.0f;
constexpr float kTipsSeconds = 2.0f;
constexpr int kSortingOrder = 30000;   // above every screen of the game

Ref<SdkLoading>& Current() {
    static Ref<SdkLoading> current;
    return current;
}

// The default look: a dimmed screen that takes taps, a dark box with a turning arc and the text.
GameObject* BuildOverlay() {
    Canvas* canvas = DefaultControls::CreateCanvas(SdkLoading::kTemplate, {1280, 720}, 0.5f, kSortingOrder);
    GameObject* root = canvas->gameObject();

    Image* mask = DefaultControls::CreatePanel("ImgLoading", root->transform(), Color{0, 0, 0, 0.6f});
    mask->gameObject()->AddComponent<PointerListener>()->onClick = [](PointerEventData&) { SdkLoading::ClickHide(); };

    Image* box = DefaultControls::CreateImage("ImgLoadBg", mask->transform(), {240, 200}, Color{0.1f, 0.1f, 0.12f, 0.9f});
    // The box, arc and text do not take pointer hits, so a tap on them still reaches the mask and
    // its ClickHide().
    box->raycastTarget(false);
    Image* spinner = DefaultControls::CreateImage("ImgLoad", box->transform(), {72, 72}, Color::white());
    spinner->type(Image::Type::Filled);
    spinner->fillMethod(Image::FillMethod::Radial360);
    // Three quarters of the circle leaves a 90 degree gap, without which the turning could not be
    // seen.
    spinner->fillAmount(0.75f);
    spinner->raycastTarget(false);
    spinner->rectTransform()->anchoredPosition({0, 24});

    ::Text* text = DefaultControls::CreateText("TxtLoading", mask->transform(), kLoadingText, {600, 40}, 26);
    text->alignment(TextAnchor::MiddleCenter);
    text->color(Color::white());
    text->raycastTarget(false);
    text->rectTransform()->anchoredPosition({0, -60});

    // Added after the children exist, because Awake() finds them by path.
    root->AddComponent<SdkLoading>();
    return root;
}
}  // namespace

bool SdkLoading::m_IsHided = true;

void SdkLoading::RegisterDefaultTemplate() {
    // A template already registered under this name is kept, so a different look can be supplied
    // beforehand.
    if (Resources::LoadTemplate(kTemplate)) return;
    Template t;
    t.name = kTemplate;
    t.build = BuildOverlay;
    Resources::RegisterTemplate(kTemplate, t);
}

SdkLoading* SdkLoading::Instance() { return Current().get(); }

void SdkLoading::Awake() {
    // The paths follow the names given in BuildOverlay(). If another template lacks them, the
    // overlay runs without the turning arc or the text.
    loadAni = transform()->Find("ImgLoading/ImgLoadBg/ImgLoad");
    if (Transform* t = transform()->Find("ImgLoading/TxtLoading")) txtLoading = t->gameObject()->GetComponent<::Text>();
}

void SdkLoading::Show(const std::optional<std::string>& timeOutTips, float timeIndex,
                      std::function<void()> timeOutAction) {
    if (!Current()) {
        RegisterDefaultTemplate();
        if (const Template* t = Resources::LoadTemplate(kTemplate)) {
            if (GameObject* go = Instantiate(*t)) {
                DontDestroyOnLoad(go);
                Current() = go->GetComponent<SdkLoading>();
            }
        }
        // With no overlay there is no countdown either, so timeOutAction is not called.
        if (!Current()) return;
    }
    SdkLoading* s = Current().get();
    s->SetText(kLoadingText);
    m_IsHided = false;
    s->m_TimeOutTips = timeOutTips;
    // Replaces the action of a wait still in progress, which is then never called.
    s->m_TimeOutAction = std::move(timeOutAction);
    s->timeIndex = timeIndex;
    s->m_IsTimeOut = false;
    ++s->m_ShowCount;
    s->gameObject()->SetActive(true);
}

void SdkLoading::Hide() {
    m_IsHided = true;
    if (SdkLoading* s = Current().get()) s->gameObject()->SetActive(false);
}

bool SdkLoading::IsHide() { return m_IsHided; }

void SdkLoading::ClickHide() {
    SdkLoading* s = Current().get();
    // A hidden overlay cannot be tapped: its action belongs to a wait that is over.
    if (!s || m_IsHided || s->timeIndex > 0) return;
    // Hidden before the action runs, so that an action calling Show() again leaves the new overlay
    // visible.
    Hide();
    auto action = std::move(s->m_TimeOutAction);
    s->m_TimeOutAction = nullptr;
    if (action) action();
}

void SdkLoading::Update() {
    // Unscaled time keeps the countdown going while the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    if (loadAni) loadAni->Rotate(Vector3::forward(), kSpinDegreesPerSecond * dt);
    timeIndex -= dt;
    if (timeIndex < 0 && m_TimeOutTips) SetText(*m_TimeOutTips);
    // After Show() with timeIndex 5, the tips appear once 5 seconds have passed and the action
    // runs once 7 have.
    if (timeIndex < -kTipsSeconds) {
        m_IsTimeOut = true;
        uint64_t shown = m_ShowCount;
        // Moved out and cleared before the call, because the action may call Show() and store a
        // new one in the same member.
        auto action = std::move(m_TimeOutAction);
        m_TimeOutAction = nullptr;
        if (action) action();
        // If the action called Show(), the count has gone from, say, 1 to 2 and the overlay stays
        // up for the new wait.
        if (m_ShowCount == shown) Hide();
    }
}

std::string SdkLoading::Text() const { return txtLoading ? txtLoading->text() : std::string(); }

void SdkLoading::SetText(const std::string& text) {
    if (txtLoading) txtLoading->text(text);
}
