#include "bridge/Ads.h"

#include <memory>

#include "platform/core/Debug.h"
#include "progress/GameInterface.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/core/SDKImp.h"
#include "sdk/core/SDKMgr.h"

void Ads::Start() {
    // A bridge that lives through every scene stays the one the screens reach; a copy
    // brought by entering a scene again only makes sure the SDK has started.
    if (!ads) ads = this;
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
