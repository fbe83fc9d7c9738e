/*
 * Shows one promoted game at a time and reports what happens to the caller's state callback.
 * ShowFullSelfAd stores the callbacks and the wait, then starts Rotation, which keeps calling
 * DrawGame. DrawGame asks the supplier for a game and holds it in m_SelfAd1, which BtnClick reads
 * to open the right store page.
 */
#include "sdk/crosspromo/FullCenterSelfAdsPanel.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/crosspromo/SelfAd.h"
#include "sdk/crosspromo/SelfAdsPanel.h"
#include "sdk/tools/SdkTools.h"

using QbSDK::Ad::AdState;

namespace {
template <class T>
T* FindWidget(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// A widget absent from the template is logged and stays null; the panel goes on without it.
void FullCenterSelfAdsPanel::FindWidgets() {
    if (!(m_Img = FindWidget<Image>(transform(), "BtnGame1/Img")))
        Debug::LogError("SelfAds: No Bg Image In FullCenterSelfAdsPanel");
    if (!(m_ImgIcon = FindWidget<Image>(transform(), "BtnGame1/ImgIcon")))
        Debug::LogError("SelfAds: No Icon Image In FullCenterSelfAdsPanel");
    if (!(m_TxtName = FindWidget<::Text>(transform(), "BtnGame1/TxtName")))
        Debug::LogError("SelfAds: No Game Name Text In FullCenterSelfAdsPanel");
}

void FullCenterSelfAdsPanel::DrawGame() {
    // With no supplier, or none to offer, the game is null and the name is cleared.
    m_SelfAd1 = m_GetSelfAd ? m_GetSelfAd() : nullptr;
    SelfAdsPanel::ShowSprite(m_Img, m_SelfAd1 ? m_SelfAd1->GetSpriteImage(SelfAd::kDefaultImage1) : nullptr);
    SelfAdsPanel::ShowSprite(m_ImgIcon, m_SelfAd1 ? m_SelfAd1->GetSpriteIcon() : nullptr);
    if (m_TxtName) m_TxtName->text(m_SelfAd1 ? m_SelfAd1->Name : "");
}

void FullCenterSelfAdsPanel::ShowFullSelfAd(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime) {
    m_ActionAdState = std::move(actionAdState);
    m_GetSelfAd = std::move(getSelfAd);
    m_RefreshTime = refreshTime;
    Show();
    // Ends the rotation of an earlier show; otherwise two loops would change the game side by
    // side.
    StopAllCoroutines();
    DrawGame();
    StartCoroutine(Rotation());
    if (m_ActionAdState) m_ActionAdState(AdState::OnAdDidRecordImpression);
}

Routine FullCenterSelfAdsPanel::Rotation() {
    while (true) {
        DrawGame();
        auto wait = WaitForSecondsRealtime(m_RefreshTime);
        co_await wait;
    }
}

void FullCenterSelfAdsPanel::BtnClick(const std::string& btnName) {
    if (btnName == "BtnClose") {
        // Hiding comes before the report, so a callback that opens the panel again is not undone.
        Hide();
        if (m_ActionAdState) m_ActionAdState(AdState::OnAdClosed);
    } else if (btnName == "BtnGame1") {
        if (m_ActionAdState) m_ActionAdState(AdState::OnAdClick);
        SdkTools::Download(m_SelfAd1 ? m_SelfAd1->Pacakge : "");
    }
}
