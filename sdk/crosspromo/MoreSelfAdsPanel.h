#pragma once
// The more-games panel: two large games, a rotating icon game, a close button and, when
// asked, an exit button that quits the app 2 seconds (real time) after its click, with the
// main camera's sound already off. It reports clicks only (no close state).
#include "sdk/crosspromo/SelfAdsPanel.h"

class MoreSelfAdsPanel : public SelfAdsPanel {
public:
    static constexpr float kQuitDelaySeconds = 2.0f;

    void ShowMoreSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime, bool isShowExitBrn);
    void BtnClick(const std::string& btnName) override;

protected:
    void SetupExtra() override;

private:
    Routine QuitLater();
    Ref<Button> m_BtnExit;
};
