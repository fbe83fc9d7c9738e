#pragma once
// The full-screen two-game panel, as an interstitial (5-second countdown) or as a rewarded
// form (15, 20 or 30 seconds, drawn 15 % / 15 % / 70 %). The countdown runs on real time
// and stands still while the give-up confirmation is open. The rewarded form stops the
// game's time from show to hide; closing after the countdown ran out runs the reward
// callback at once and reports OnAdReward on a later turn of the main loop, after OnAdClosed.
#include "sdk/crosspromo/SelfAdsPanel.h"

class GameObject;
class Text;

class FullSelfAdsPanel : public SelfAdsPanel {
public:
    static constexpr float kInterstitialSeconds = 5.0f;
    static constexpr float kCloseCoverSeconds = 0.1f;

    // The rewarded countdown for a draw r in 0..99.
    static float RewardCountDown(int32_t r);

    void ShowFullSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime);
    // Ignored while the panel is open.
    void ShowRewardSelfAd(ActionAdState actionAdState, std::function<void()> reward, ::GetSelfAd getSelfAd,
                          float refreshTime);
    void BtnClick(const std::string& btnName) override;
    // The panel's plain Show stays reachable beside the private Show(bool) below.
    using SelfAdsPanel::Show;
    void Hide() override;

    float MaxCountDown() const { return m_MaxCountDown; }
    float CountDown() const { return m_countDown; }
    bool IsConfirmOpen() const;

    void Update() override;

protected:
    void SetupExtra() override;

private:
    void Show(bool isReward);
    void OnMainClose();

    Ref<GameObject> m_ConfirmWindow, m_CountDownRoot, m_CloseDisable;
    Ref<Image> m_CountDownFill;
    Ref<::Text> m_TxtCountDown;
    float m_MaxCountDown = 0;
    float m_countDown = 0;              // seconds left; keeps falling unseen after 0
    std::function<void()> m_Reward;     // the rewarded form's callback
    bool m_IsReward = false;            // shown as the rewarded form
    int m_TmpSleepTimeout = -1;         // the screen sleep setting before showing
    float preTimeScale = 1;             // the game's time scale before a rewarded show
};
