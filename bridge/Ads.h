#pragma once
// The game's advertisement bridge: starts the services SDK on its first run and is how
// the screens ask for rewarded, interstitial and banner advertisements. Keep it on the
// object that lives through every scene (the game context's), since screens of every
// scene reach it through `ads`.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Ads : public Behaviour {
public:
    static constexpr const char* kRewardFailedTips = "Ad Load Failed, Please Try Again Later!";

    static inline Ref<Ads> ads;

    // A rewarded advertisement whose completion goes to the game's reward dispatch; when
    // none can be shown the SDK tells the player so.
    void ShowReward();
    // An interstitial if the SDK can show one now; `action` runs afterwards either way.
    void showAdMobInterstitial(std::function<void()> action);
    void displayAdmob();
    void hideAdmob();

protected:
    void Start() override;

private:
    // On a phone the game stands still while a full-screen advertisement covers it, so
    // what follows an advertisement happens once it is gone. Here the advertisement is
    // drawn over a game that goes on under it: `action` waits for it to close.
    void AfterFullScreenAd(std::function<void()> action);
    Routine RunAfterFullScreenAd(std::function<void()> action);
};
