/*
 * Presents the rewarded panel as an ad unit: a request posts the loaded step with nothing to
 * fetch, and Show forwards the panel's impression, close and reward reports as AdBase steps.
 */
#include "sdk/crosspromo/units/Reward.h"

#include "sdk/crosspromo/SelfAdsMgr.h"

namespace QbSDK::Ad::SelfAds {

Reward::Reward(int32_t id, std::string adUnitId, bool isNpa) : AdBase(id, std::move(adUnitId), isNpa, nullptr) {
    ADType(ADType::Reward);
}

void Reward::RequestAd() {
    CreateAd();
    std::string id = std::to_string(Id());
    PostTo<Reward>(weak_from_this(), [id](Reward& u) { u.LoadedStep("AD: Reward AdLoaded, Id:" + id); });
}

void Reward::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    std::weak_ptr<AdBase> self = weak_from_this();
    std::string id = std::to_string(Id());
    // The reward is reported after the close and travels through the same weak pointer, so the
    // unit's owner must keep it alive past the close. The second callback is deliberately empty:
    // it adds no step.
    SelfAdsMgr::Instance()->ShowRewardSelfAds(
        [self, id](Ad::AdState state) {
            if (state == Ad::AdState::OnAdDidRecordImpression)
                PostTo<Reward>(self, [id](Reward& u) { u.ImpressionStep("AD: Reward AdDidRecordImpression, Id:" + id); });
            else if (state == Ad::AdState::OnAdClosed)
                PostTo<Reward>(self, [id](Reward& u) { u.ClosedStep("AD: Reward AdClosed, Id:" + id); });
            else if (state == Ad::AdState::OnAdReward)
                PostTo<Reward>(self, [id](Reward& u) { u.RewardStep("AD: Reward UserEarnedReward, Id:" + id, true); });
        },
        [] {}, {}, 10);
}

}  // namespace QbSDK::Ad::SelfAds
