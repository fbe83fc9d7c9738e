#pragma once
// The centred one-game panel: large picture, icon and name of a game that changes every
// refresh wait (real time); its first change runs at once on opening.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "sdk/crosspromo/SelfAdsPanelBase.h"
#include "sdk/crosspromo/SelfAdsTypes.h"

class Image;
class SelfAd;
class Text;

class FullCenterSelfAdsPanel : public SelfAdsPanelBase {
public:
    void ShowFullSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime);
    void BtnClick(const std::string& btnName) override;

    const std::shared_ptr<SelfAd>& SelfAd1() const { return m_SelfAd1; }

protected:
    void FindWidgets() override;

private:
    void DrawGame();
    Routine Rotation();

    Ref<Image> m_Img, m_ImgIcon;
    Ref<::Text> m_TxtName;
    std::shared_ptr<SelfAd> m_SelfAd1;   // the game on show
    ActionAdState m_ActionAdState;
    ::GetSelfAd m_GetSelfAd;
    float m_RefreshTime = 10;
};
