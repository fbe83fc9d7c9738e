/*
 * Runs the widgets and games that the promotion panels share. FindWidgets caches the buttons and
 * images, Begin stores the callback, supplier and wait for one show, and DrawGames and the icon
 * rotation then pull games from that supplier. The drawn games are kept in members so that a click
 * can open the one on display. Begin has to come before drawing or rotating, since both read what
 * it stores.
 */
#include "sdk/crosspromo/SelfAdsPanel.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/crosspromo/IconAni.h"
#include "sdk/crosspromo/SelfAd.h"
#include "sdk/tools/SdkTools.h"

using QbSDK::Ad::AdState;

namespace {
Image* ChildImage(Button* button, const char* child) {
    // A missing button or child gives null, which ShowSprite accepts, so an incomplete layout
    // loses only that picture.
    Transform* t = button ? button->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

Button* FindButton(Transform* root, const char* path, const char* missingLine) {
    Transform* t = root->Find(path);
    Button* b = t ? t->gameObject()->GetComponent<Button>() : nullptr;
    if (!b) Debug::LogError(missingLine);
    return b;
}
}  // namespace

void SelfAdsPanel::FindWidgets() {
    Transform* root = transform();
    if ((m_BtnSelfAd = FindButton(root, "BtnSelfAd", "SelfAds: No BtnSelfAd In MoreSelfAdsPanel"))) {
        m_ImgIcon = ChildImage(m_BtnSelfAd, "ImgIcon");
        if (!m_BtnSelfAd->gameObject()->GetComponent<IconAni>()) m_BtnSelfAd->gameObject()->AddComponent<IconAni>();
    }
    if ((m_BtnGame1 = FindButton(root, "ImgBg/BtnGame1", "SelfAds: No BtnGame1 In MoreSelfAdsPanel")))
        m_ImgGame1 = ChildImage(m_BtnGame1, "Img");
    if ((m_BtnGame2 = FindButton(root, "ImgBg/BtnGame2", "SelfAds: No BtnGame2 In MoreSelfAdsPanel")))
        m_ImgGame2 = ChildImage(m_BtnGame2, "Img");
    // Runs last, so an override can rely on the shared widgets having been looked up.
    SetupExtra();
}

void SelfAdsPanel::ShowSprite(Image* image, std::shared_ptr<Sprite> sprite) {
    if (!image) return;
    // Tested before the move below empties the pointer. Without a sprite the image is switched
    // off, so no blank rectangle is drawn.
    image->enabled(sprite != nullptr);
    image->sprite(std::move(sprite));
}

void SelfAdsPanel::Begin(ActionAdState actionAdState, ::GetSelfAd getSelfAd, float refreshTime) {
    m_ActionAdState = std::move(actionAdState);
    m_GetSelfAd = std::move(getSelfAd);
    m_RefreshTime = refreshTime;
}

void SelfAdsPanel::DrawGames() {
    if (!m_GetSelfAd) {
        m_ImageSelfAd1 = m_ImageSelfAd2 = nullptr;
        ShowSprite(m_ImgGame1, nullptr);
        ShowSprite(m_ImgGame2, nullptr);
        return;
    }
    // The two results are not compared, so both cards may show the same game.
    m_ImageSelfAd1 = m_GetSelfAd();
    m_ImageSelfAd2 = m_GetSelfAd();
    ShowSprite(m_ImgGame1, m_ImageSelfAd1 ? m_ImageSelfAd1->GetSpriteImage(SelfAd::kDefaultImage1) : nullptr);
    ShowSprite(m_ImgGame2, m_ImageSelfAd2 ? m_ImageSelfAd2->GetSpriteImage(SelfAd::kDefaultImage2) : nullptr);
}

void SelfAdsPanel::StartIconRotation() { StartCoroutine(IconRotation()); }

// Loops until its coroutine is stopped, which SelfAdsPanelBase::Hide does. Each start adds another
// loop. The wait is read afresh every round, so a new refresh time applies from the next wait.
Routine SelfAdsPanel::IconRotation() {
    while (true) {
        m_IconSelfAd2 = m_GetSelfAd ? m_GetSelfAd() : nullptr;
        ShowSprite(m_ImgIcon, m_IconSelfAd2 ? m_IconSelfAd2->GetSpriteIcon() : nullptr);
        auto wait = WaitForSecondsRealtime(m_RefreshTime);
        co_await wait;
    }
}

void SelfAdsPanel::Report(AdState state) const {
    if (m_ActionAdState) m_ActionAdState(state);
}

void SelfAdsPanel::OpenGame(const std::shared_ptr<SelfAd>& ad) const {
    // The click is reported before the store opens, even when there is no game.
    Report(AdState::OnAdClick);
    SdkTools::Download(ad ? ad->Pacakge : "");
}
