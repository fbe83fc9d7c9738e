#pragma once
// The cross-promotion manager: the catalogue of the studio's other games and the panels and
// units that show them.
//
// Catalogue: a local one shipped as the text resource "SelfAds/SelfAds" and a remote one
// delivered by remote configuration ("SelfGamesConfig"), saved as "RemoteSelfAdsXMLData"
// in the SDK folder and kept only when its version is higher than the saved one. Both in
// the format of SelfAdsXml.h. The app's own package is left out. The entries' weights lie
// end to end on one line, local games first: [0, TotalWeight). A draw picks the entry
// whose interval holds a random integer below the total, from a generator seeded per
// draw from a strong random source. Remote pictures are downloaded to the SDK folder once.
//
// Display: the more-games, full (interstitial or rewarded) and centred panels, chosen by the
// screen's shape (taller than wide: the vertical templates) and cached per shape; banner
// and icon units. Every log line starts "SelfAds: ". Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "sdk/core/SelfAdsLink.h"
#include "sdk/crosspromo/SelfAd.h"
#include "sdk/crosspromo/SelfAdsTypes.h"
#include "sdk/crosspromo/SelfAdsXml.h"

class FullCenterSelfAdsPanel;
class FullSelfAdsPanel;
class MoreSelfAdsPanel;
class SdkSelfAds;

class SelfAdsMgr : public SelfAdsLink {
public:
    static constexpr const char* kLocalCatalogue = "SelfAds/SelfAds";
    static constexpr const char* kRemoteFileName = "RemoteSelfAdsXMLData";
    // Downloads of remote pictures.
    static constexpr size_t kMaxPictureBytes = 4u << 20;
    static constexpr int kPictureTimeOutSeconds = 20;

    // The scene's manager, else a new object "SelfAdsMgr" kept across scene loads.
    static SelfAdsMgr* Instance();
    // Lets the SDK's start-up reach this manager.
    static void Install();

    using List = std::vector<std::shared_ptr<SelfAd>>;
    List SelfAdsList;         // the local catalogue, in document order
    List RemoteSelfAdsList;   // the remote catalogue, in document order
    // End of the weight line: the last remote entry's WeightEnd, else the last local one's, else 0.
    float TotalWeight() const;

    // Loads both catalogues: the shipped one and the saved remote one.
    void Init();
    void HandleRemoteSelfGamesConfig(const std::optional<std::string>& remoteSelfGamesConfig) override;

    // One of `configAds` when it names a listed game, else the weighted draw.
    std::shared_ptr<SelfAd> GetSelfAd(const ConfigAds& configAds = {});
    // The first entry with exactly this package, local list first.
    std::shared_ptr<SelfAd> GetSelfAd(const std::string& package);
    // Opens the store page of a drawn game; nothing when the catalogue is empty.
    void OpenSelfAdMarket();

    // ---- the steps of loading (public for tests) ----
    void ParsingLocalXMLData(const std::optional<std::string>& xmlData);
    void ParsingRemoteXMLData(const std::optional<std::string>& xmlData);
    // Hands every game to `addSelfAdToList`, then runs `parseComplete` when nothing failed.
    // No text: nothing happens.
    void ParsingXMLData(const std::optional<std::string>& xmlData,
                        const std::function<void(std::shared_ptr<SelfAd>)>& addSelfAdToList,
                        const std::function<void()>& parseComplete);
    int32_t GetSelfAdsXMLDataVersion(const std::string& xmlData);
    int32_t CurRemoteSelfAdsXMLDataVersion();
    std::optional<std::string> GetLocalRemoteXmlData();
    void SaveRemoteSelfAdsXMLData(const std::string& remoteXmlData);
    void DownloadRemoteData();
    // Four strong random bytes as a little-endian signed integer.
    static int32_t GetRandomSeed();

    // ---- display ----
    void ShowMoreSelfAd(bool bShowExitBtn, const ConfigAds& configAds, float refreshTime);
    void ShowFullSelfAds(ActionAdState actionAdState, const ConfigAds& configAds, float refreshTime);
    void ShowFullCenterSelfAds(ActionAdState actionAdState, const ConfigAds& configAds, float refreshTime);
    void ShowRewardSelfAds(ActionAdState actionAdState, std::function<void()> reward, const ConfigAds& configAds,
                           float refreshTime);
    SdkSelfAds* ShowBannerSelfAdCanvas(ActionAdState actionAdState, BannerPosition position, BannerSize size,
                                       const ConfigAds& configAds, float refreshTime);
    SdkSelfAds* ShowSelfAdBanner(ActionAdState actionAdState, Transform* parent, BannerPosition position,
                                 BannerSize size, Vector3 scale, const ConfigAds& configAds, float refreshTime);
    SdkSelfAds* ShowSelfAdIcon(AnchorPresets anchorPresets, Vector2 position, Transform* parent, Vector3 scale,
                               const ConfigAds& configAds, float refreshTime);

    // A new copy of a canvas template, kept across scene loads; null when none is registered.
    static GameObject* GetCanvas(const std::string& path);
    // The panel behaviour on the canvas's child `panelName` (added when missing), else null
    // with an error line.
    template <class T>
    static T* GetPanel(GameObject* canvas, const std::string& panelName);

    // True when the screen is taller than wide.
    static bool IsVertical();

    // Per-shape caches, kept for the life of the process (H: horizontal, V: vertical).
    Ref<MoreSelfAdsPanel> moreSelfAdsPanelH, moreSelfAdsPanelV;
    Ref<FullSelfAdsPanel> fullSelfAdsPanelH, fullSelfAdsPanelV;
    Ref<FullCenterSelfAdsPanel> fullCenterSelfAdsPanelH, fullCenterSelfAdsPanelV;
    // Banner parents; filled only from outside.
    Ref<Transform> bannerSelfAdsPanelH, bannerSelfAdsPanelV;

private:
    ::GetSelfAd Supplier(const ConfigAds& configAds);
    void StartDownload(const std::string& fileName, const std::string& url);
    // The entry after `list`'s last one (or after `before`'s when `list` is empty) on the line.
    static void Place(SelfAd& ad, const List& list, const List* before);
    bool IsOwnPackage(const SelfAd& ad) const;
};

template <class T>
T* SelfAdsMgr::GetPanel(GameObject* canvas, const std::string& panelName) {
    Transform* child = canvas ? canvas->transform()->Find(panelName) : nullptr;
    if (!child) {
        Debug::LogError("SelfAds: No " + panelName + " In SelfAdsCanvas");
        return nullptr;
    }
    T* panel = child->gameObject()->GetComponent<T>();
    return panel ? panel : child->gameObject()->AddComponent<T>();
}
