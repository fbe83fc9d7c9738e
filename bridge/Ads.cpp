#include "bridge/Ads.h"

#include <memory>

#include "bridge/LogsQb.h"
#include "platform/core/Debug.h"
#include "progress/GameInterface.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/consent/ConsentAdmob.h"
#include "sdk/core/AdMgrLink.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SDKImp.h"
#include "sdk/core/SDKMgr.h"

void Ads::Start() {
    // A bridge that lives through every scene stays the one the screens reach; a copy
    // brought by entering a scene again only makes sure the SDK has started.
    if (!ads) ads = this;
    // The advertisement manager joins the SDK's start-up unless one is already provided
    // (tests put stand-ins there); the older consent panel's lines go to the on-screen log.
    if (!AdMgrLink::Provider) AdMgr::Install();
    ConsentAdmob::LogSink = LogsQb::Log;
    SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(), SDKConfig::Instance());
}

void Ads::ShowReward() {
    SDKMgr::Instance()->ShowReward(
        [] {
            if (GameInterface* game = GameInterface::gameInterface)
                game->Reward("");
            else
                Debug::LogError("Ads: a reward was earned but no game interface is registered");
        },
        "", true, kRewardFailedTips);
}

void Ads::showAdMobInterstitial(std::function<void()> action) {
    SDKMgr::Instance()->ShowInterstitial("", std::move(action), true, 1.0f);
}

void Ads::displayAdmob() { SDKMgr::Instance()->ShowBanner("", true); }

void Ads::hideAdmob() { SDKMgr::Instance()->HideBanner(); }
