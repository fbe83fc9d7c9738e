#pragma once
// A full-screen advertisement on the screen: the advertiser's picture over the whole
// window, a countdown and a close button, above every screen of the game (and above the
// SDK's loading overlay). It runs on real time, so it plays the same whether or not the
// game is frozen, and it takes every tap while it is up.
//
// Interstitial and app-open ads can be closed once their countdown has run out; a rewarded
// ad can be closed at any time, but its reward is earned only when the countdown ends.
// Back() closes any of them at once, as the system's back key does.
//
// In a headless run a simulated viewer (AdNetworkSettings::viewer) works the same
// controls a player would: watch to the end, skip part way, or close at once.
#include <functional>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

class Button;
class Text;

class AdScreen : public Behaviour {
public:
    static constexpr int kSortingOrder = 31000;

    struct Handlers {
        std::function<void()> clicked;
        std::function<void()> earned;   // rewarded ads only
        std::function<void()> closed;
    };

    // Puts the ad up; the caller reports it opened.
    static AdScreen* Open(AdFormat format, const AdCreative& creative, float countdownSeconds,
                          ViewerBehaviour viewer, Handlers handlers);
    // Full-screen ads on the screen now.
    static int OpenCount();

    // The close button: ignored while the countdown of an interstitial or app-open ad runs.
    void Close();
    void Back();
    // A tap on the picture.
    void Click();

    AdFormat format() const { return format_; }
    bool closable() const;
    bool earned() const { return earned_; }
    float remaining() const;
    // What the countdown line says.
    std::string countdownText() const;

    void Update() override;

protected:
    void OnDestroy() override;

private:
    void Finish();
    void Refresh();
    void RunViewer();

    AdFormat format_ = AdFormat::Interstitial;
    float countdown_ = 0;
    float elapsed_ = 0;
    bool earned_ = false;
    bool finished_ = false;
    ViewerBehaviour viewer_ = ViewerBehaviour::Player;
    Handlers handlers_;
    Ref<Text> countdownLabel_;
    Ref<Button> closeButton_;
};
