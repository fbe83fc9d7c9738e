#pragma once
// What the more-games and full panels share: every button below the panel calls
// BtnClick(its name); a rotating icon game on "BtnSelfAd" (image "ImgIcon", pulsing); two
// large games on "ImgBg/BtnGame1" and "ImgBg/BtnGame2" (images "Img"); the state callback,
// the game supplier and the refresh wait in real time.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "sdk/crosspromo/SelfAdsPanelBase.h"
#include "sdk/crosspromo/SelfAdsTypes.h"

class Button;
class Image;
class SelfAd;
class Sprite;

class SelfAdsPanel : public SelfAdsPanelBase {
public:
    // The games on show (for clicks).
    const std::shared_ptr<SelfAd>& ImageSelfAd1() const { return m_ImageSelfAd1; }
    const std::shared_ptr<SelfAd>& ImageSelfAd2() const { return m_ImageSelfAd2; }
    const std::shared_ptr<SelfAd>& IconSelfAd() const { return m_IconSelfAd2; }

    // Shows `sprite` on `image`, or clears it.
    static void ShowSprite(Image* image, std::shared_ptr<Sprite> sprite);

protected:
    void FindWidgets() override;
    virtual void SetupExtra() {}

    // Stores what a show needs.
    void Begin(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime);
    // Two independent draws for the two large games.
    void DrawGames();
    void StartIconRotation();
    void Report(QbSDK::Ad::AdState state) const;
    // Reports a click and opens the game's store page.
    void OpenGame(const std::shared_ptr<SelfAd>& ad) const;

    Ref<Button> m_BtnSelfAd, m_BtnGame1, m_BtnGame2;
    Ref<Image> m_ImgIcon, m_ImgGame1, m_ImgGame2;
    std::shared_ptr<SelfAd> m_ImageSelfAd1, m_ImageSelfAd2;   // the two large games
    std::shared_ptr<SelfAd> m_IconSelfAd2;                    // the current icon game
    ActionAdState m_ActionAdState;
    ::GetSelfAd m_GetSelfAd;
    float m_RefreshTime = 10;   // seconds of real time between icon games

private:
    Routine IconRotation();
};
