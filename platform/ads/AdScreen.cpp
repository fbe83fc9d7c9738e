#include "platform/ads/AdScreen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
int& OpenScreens() {
    static int n = 0;
    return n;
}

// Seconds a watching viewer lingers after the countdown before closing.
constexpr float kWatchLinger = 0.5f;
// Pixels of the advertiser's picture: enough to stay smooth at the window's size, few
// enough to paint at once when the ad opens.
constexpr int kPictureWidth = 384, kPictureHeight = 216;

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 size, int fontSize,
            TextAnchor alignment, Color color) {
    Text* t = DefaultControls::CreateText(name, parent, text, size, fontSize);
    t->alignment(alignment);
    t->color(color);
    t->raycastTarget(false);
    return t;
}

void Corner(RectTransform* rt, Vector2 anchor, Vector2 offset) {
    rt->anchorMin(anchor);
    rt->anchorMax(anchor);
    rt->pivot(anchor);
    rt->anchoredPosition(offset);
}
}  // namespace

AdScreen* AdScreen::Open(AdFormat format, const AdCreative& creative, float countdownSeconds, ViewerBehaviour viewer,
                         Handlers handlers) {
    Canvas* canvas = DefaultControls::CreateCanvas("AdScreen", {1280, 720}, 0.5f, kSortingOrder);
    GameObject* root = canvas->gameObject();
    DontDestroyOnLoad(root);

    // The backdrop takes every tap, so nothing of the game below reacts while the ad is up.
    Image* backdrop = DefaultControls::CreatePanel("Backdrop", root->transform(), Color{0.02f, 0.02f, 0.03f, 1});
    backdrop->gameObject()->AddComponent<PointerListener>();

    Image* picture = DefaultControls::CreateImage("Picture", root->transform(), {960, 540});
    picture->sprite(Sprite::Create(creative.Paint(kPictureWidth, kPictureHeight)));
    picture->rectTransform()->anchoredPosition({0, 30});

    Label("Advertiser", root->transform(), creative.advertiser, {960, 48}, 30, TextAnchor::MiddleCenter,
          Color::white())
        ->rectTransform()
        ->anchoredPosition({0, -280});
    // The marking sits on the picture itself, where a viewer looks, on a plate that reads
    // over any picture.
    Image* plate = DefaultControls::CreateImage("Badge", picture->transform(), {creative.isTest ? 150.0f : 64.0f, 40},
                                                Color{0, 0, 0, 0.7f});
    plate->raycastTarget(false);
    Corner(plate->rectTransform(), {0, 1}, {12, -12});
    Label("Text", plate->transform(), creative.isTest ? "Test Ad" : "Ad", {150, 40}, 24, TextAnchor::MiddleCenter,
          Color{1, 0.85f, 0.2f, 1})
        ->rectTransform()
        ->anchoredPosition({0, 0});

    Text* countdown = Label("Countdown", root->transform(), "", {420, 40}, 24, TextAnchor::MiddleLeft, Color::white());
    Corner(countdown->rectTransform(), {0, 1}, {24, -16});

    Button* close = DefaultControls::CreateButton("Close", root->transform(), "×", {56, 56}, 32);
    Corner(close->GetComponent<RectTransform>(), {1, 1}, {-16, -16});
    close->isCancel(true);   // Escape or pad B closes the ad once its cross is offered

    auto* screen = root->AddComponent<AdScreen>();
    screen->format_ = format;
    screen->countdown_ = std::max(0.0f, countdownSeconds);
    screen->viewer_ = viewer;
    screen->handlers_ = std::move(handlers);
    screen->countdownLabel_ = countdown;
    screen->closeButton_ = close;
    Ref<AdScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    picture->gameObject()->AddComponent<PointerListener>()->onClick = [self](PointerEventData&) {
        if (self) self->Click();
    };
    ++OpenScreens();
    screen->Refresh();
    return screen;
}

int AdScreen::OpenCount() { return OpenScreens(); }

bool AdScreen::closable() const { return format_ == AdFormat::Rewarded || elapsed_ >= countdown_; }

float AdScreen::remaining() const { return std::max(0.0f, countdown_ - elapsed_); }

std::string AdScreen::countdownText() const {
    int seconds = static_cast<int>(std::ceil(remaining()));
    if (format_ == AdFormat::Rewarded) return earned_ ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
    return seconds > 0 ? "Ad ends in " + std::to_string(seconds) + " s" : "";
}

void AdScreen::Close() {
    if (closable()) Finish();
}

void AdScreen::Back() { Finish(); }

void AdScreen::Click() {
    if (!finished_ && handlers_.clicked) handlers_.clicked();
}

void AdScreen::Update() {
    if (finished_) return;
    elapsed_ += Time::unscaledDeltaTime();
    if (format_ == AdFormat::Rewarded && !earned_ && elapsed_ >= countdown_) {
        earned_ = true;
        if (handlers_.earned) handlers_.earned();
    }
    Refresh();
    RunViewer();
}

void AdScreen::RunViewer() {
    switch (viewer_) {
        case ViewerBehaviour::Player: break;
        case ViewerBehaviour::Watch:
            if (elapsed_ >= countdown_ + kWatchLinger) Close();
            break;
        case ViewerBehaviour::Skip:
            // A rewarded ad is left half way (its reward forfeited); the others as soon as
            // their close button shows.
            if (format_ == AdFormat::Rewarded ? elapsed_ >= countdown_ * 0.5f : closable()) Back();
            break;
        case ViewerBehaviour::Close: Back(); break;
    }
}

void AdScreen::Refresh() {
    if (countdownLabel_) countdownLabel_->text(countdownText());
    if (closeButton_) closeButton_->gameObject()->SetActive(closable());
}

void AdScreen::Finish() {
    if (finished_) return;
    finished_ = true;
    --OpenScreens();
    auto closed = std::move(handlers_.closed);
    handlers_ = {};
    Destroy(gameObject());
    if (closed) closed();
}

void AdScreen::OnDestroy() {
    // Gone without a close (scene reset, shutdown): no longer on the screen.
    if (!finished_) {
        finished_ = true;
        --OpenScreens();
    }
}
