/*
 * Opens the more-games panel and turns its button names into actions. ShowMoreSelfAd hands the
 * callbacks to the base panel, draws the games and restarts the icon rotation; BtnClick then opens
 * whichever game is held for the pressed button, hides the panel or begins the delayed quit.
 */
#include "sdk/crosspromo/MoreSelfAdsPanel.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

using QbSDK::Ad::AdState;

// The exit button is optional: a template without it leaves m_BtnExit null.
void MoreSelfAdsPanel::SetupExtra() {
    Transform* exit = transform()->Find("ImgBg/BtnExit");
    m_BtnExit = exit ? exit->gameObject()->GetComponent<Button>() : nullptr;
}

void MoreSelfAdsPanel::ShowMoreSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime,
                                      bool isShowExitBrn) {
    Begin(std::move(actionAdState), std::move(getSelfAd), refreshTime);
    Show();
    // Has to precede StartIconRotation, which it would otherwise stop.
    StopAllCoroutines();
    DrawGames();
    StartIconRotation();
    if (m_BtnExit) m_BtnExit->gameObject()->SetActive(isShowExitBrn);
}

void MoreSelfAdsPanel::BtnClick(const std::string& btnName) {
    if (btnName == "BtnSelfAd") {
        OpenGame(m_IconSelfAd2);
    } else if (btnName == "BtnClose") {
        Hide();
    } else if (btnName == "BtnGame1") {
        OpenGame(m_ImageSelfAd1);
    } else if (btnName == "BtnGame2") {
        OpenGame(m_ImageSelfAd2);
    } else if (btnName == "BtnExit") {
        if (Camera* camera = Camera::main())
            if (AudioListener* listener = camera->gameObject()->GetComponent<AudioListener>()) listener->enabled(false);
        StartCoroutine(QuitLater());
    }
}

Routine MoreSelfAdsPanel::QuitLater() {
    // Real time, so the quit also comes while the game's time is stopped.
    auto wait = WaitForSecondsRealtime(kQuitDelaySeconds);
    co_await wait;
    Application::Quit();
}
