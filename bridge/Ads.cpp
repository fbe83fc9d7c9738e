#include "bridge/Ads.h"

#include <memory>

#include "bridge/LogsQb.h"
#include "platform/ads/AdScreen.h"
#include "platform/core/Debug.h"
#include "progress/GameInterface.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/consent/ConsentAdmob.h"
#include "sdk/core/AdMgrLink.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SDKImp.h"
#include "sdk/core/SDKMgr.h"
#include "sdk/core/SelfAdsLink.h"
#include "sdk/crosspromo/SelfAdsMgr.h"

void Ads::Start() {
    // A bridge that lives through every scene stays the one the screens reach; a copy
    // brought by entering a scene again only makes sure the SDK has started.
    if (!ads) ads = this;
    // The advertisement manager joins the SDK's start-up unless one is already provided
    // (tests put stand-ins there); the older consent panel's lines go to the on-screen log.
    if (!AdMgrLink::Provider) AdMgr::Install();
    if (!SelfAdsLink::Provider) SelfAdsMgr::Install();
    ConsentAdmob::LogSink = LogsQb::Log;
    SDKMgr* sdk = SDKMgr::Instance();
    bool first = !sdk->IsInitedSDK();
    sdk->InitSDK(std::make_shared<SDKImp>(), SDKConfig::Instance());
    // The shipped catalogue is read once, after the SDK has started.
    if (first) SelfAdsMgr::Instance()->Init();
}

void Ads::ShowReward() {
    Ref<Ads> self(this);
    SDKMgr::Instance()->ShowReward(
        [self] {
            // A continued run would otherwise count down and drive on under the ad.
            auto dispatch = [] {
                if (GameInterface* game = GameInterface::gameInterface)
                    game->Reward("");
                else
                    Debug::LogError("Ads: a reward was earned but no game interface is registered");
            };
            if (self)
                self->AfterFullScreenAd(dispatch);
            else
                dispatch();
        },
        "", true, kRewardFailedTips);
}

void Ads::showAdMobInterstitial(std::function<void()> action) {
    Ref<Ads> self(this);
    // The SDK lets the game go on as the interstitial opens; the next page (the continue
    // offer with its short countdown, a loading screen) must not pass unseen under it.
    SDKMgr::Instance()->ShowInterstitial(
        "",
        [self, action = std::move(action)] {
            if (!action) return;
            if (self)
                self->AfterFullScreenAd(action);
            else
                action();
        },
        true, 1.0f);
}

void Ads::AfterFullScreenAd(std::function<void()> action) {
    if (AdScreen::OpenCount() == 0) return action();
    StartCoroutine(RunAfterFullScreenAd(std::move(action)));
}

Routine Ads::RunAfterFullScreenAd(std::function<void()> action) {
    co_await WaitUntil([] { return AdScreen::OpenCount() == 0; });
    action();
}

void Ads::displayAdmob() { SDKMgr::Instance()->ShowBanner("", true); }

void Ads::hideAdmob() { SDKMgr::Instance()->HideBanner(); }
