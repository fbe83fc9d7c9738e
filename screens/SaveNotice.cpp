/*
 * Runs the notice overlay: Ensure builds it once, and Update polls two sources for a message and
 * times the strip that shows it. Only the strip is switched on and off, so the component keeps
 * polling while nothing is on show.
 */
#include "screens/SaveNotice.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultControls.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kSortingOrder = 30001;   // above the loading overlay too

// The handle reads null once the overlay is destroyed, in which case Ensure builds another.
Ref<SaveNotice>& Current() {
    static Ref<SaveNotice> current;
    return current;
}
}  // namespace

SaveNotice* SaveNotice::Ensure() {
    if (Current()) return Current().get();
    Canvas* canvas = DefaultControls::CreateCanvas("SaveNotice", {1280, 720}, 0.5f, kSortingOrder);
    GameObject* root = canvas->gameObject();
    DontDestroyOnLoad(root);
    Image* strip = DefaultControls::CreateImage("ImgNotice", root->transform(), {1100, 90}, Color{0.45f, 0.08f, 0.05f, 0.92f});
    strip->raycastTarget(false);
    strip->rectTransform()->anchoredPosition({0, 300});
    ::Text* words = DefaultControls::CreateText("TxtNotice", strip->transform(), "", {1060, 80}, 24);
    words->alignment(TextAnchor::MiddleCenter);
    words->color(Color::white());
    words->raycastTarget(false);
    auto* notice = root->AddComponent<SaveNotice>();
    notice->box = strip->gameObject();
    notice->text = words;
    strip->gameObject()->SetActive(false);
    Current() = notice;
    return notice;
}

void SaveNotice::Update() {
    // The store's word comes first; then what a phone's system sheet would have shown.
    std::string message = PlayerPrefs::TakeNotice();
    if (message.empty()) message = Application::TakeNotice();
    if (!message.empty() && text && box) {
        text->text(message);
        box->SetActive(true);
        // A notice that arrives while another is up replaces it and gets the full six seconds.
        shownFor_ = 0.0f;
        return;
    }
    if (!Showing()) return;
    // Unscaled time keeps the strip's clock running while the game's time is paused.
    shownFor_ += Time::unscaledDeltaTime();
    if (shownFor_ >= kShowSeconds) box->SetActive(false);
}

// A missing strip counts as not showing, which also guards the use of box in Update.
bool SaveNotice::Showing() const { return box && box->activeSelf(); }
