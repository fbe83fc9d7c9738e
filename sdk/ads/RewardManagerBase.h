#pragma once
// The rewarded format's show. The game waits under the loading overlay: a unit that is
// loaded shows at once, one that loads while the overlay still waits shows then, and once
// the overlay has given up (7 seconds, or a tap after 5) a late load is no longer shown.
// The caller's `rewardAction` runs at most once per show, and only on the earned-reward
// report of the unit this show put up.
#include <functional>
#include <optional>

#include "sdk/ads/AdManagerBase.h"
#include "sdk/core/AdMgrLink.h"

class RewardManagerBase : public AdManagerBase, public RewardManagerLink {
public:
    static constexpr float kLoadingSeconds = 5.0f;

    RewardManagerBase(bool isLoadedShow, bool isLoadAdAtClose) : AdManagerBase(isLoadedShow, isLoadAdAtClose) {}

    QbSDK::Ad::ADType ADType() const override { return QbSDK::Ad::ADType::Reward; }
    float RequestAdCDTime() const override { return 0; }
    const std::vector<float>& LoadTimes() const override;

    void ShowReward(std::function<void()> rewardAction, const std::optional<std::string>& adPos,
                    AdStateAction adStateAction, bool isNoFillShowSelfAd,
                    const std::optional<std::string>& timeOutTips) override;

    // No show is waiting under the overlay.
    bool IsLoadingTimeOut() const { return m_IsLoadingTimeOut; }

protected:
    std::optional<std::string> SelfAdUnitId() const override;

private:
    void RewardHandler(UnitState state, IAd* ad);
    void LoadingTimeOut();
    bool Waiting() const;

    std::function<void()> m_RewardAction;
    AdStateAction m_AdStateAction;
    bool m_IsLoadingTimeOut = true;
};
