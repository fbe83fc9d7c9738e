// The cross-promotion manager's display operations: panel lookup by screen shape, the
// panels' state callbacks and the banner and icon units.
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/crosspromo/FullCenterSelfAdsPanel.h"
#include "sdk/crosspromo/FullSelfAdsPanel.h"
#include "sdk/crosspromo/MoreSelfAdsPanel.h"
#include "sdk/crosspromo/SdkSelfAds.h"
#include "sdk/crosspromo/SelfAdsMgr.h"
#include "sdk/crosspromo/SelfAdsTemplates.h"
#include "sdk/tools/SdkTools.h"

using namespace QbSDK;
using UnitState = QbSDK::Ad::AdState;

namespace {
const std::string kSelfAds = Name(EventType::SelfAds);

// Each show is reported as a two-part event, the shared kSelfAds name followed by the operation's
// name; ReportClick adds a third part, so clicks group under the operation that led to them.
void Report(SelfAdsEnum show) { Analytics::Event({kSelfAds, Name(show)}); }
void ReportClick(SelfAdsEnum show) { Analytics::Event({kSelfAds, Name(show), Name(SelfAdsEnum::Click)}); }

// Reports the click under `show`'s name, then passes every state on.
ActionAdState ClickReporting(SelfAdsEnum show, ActionAdState next) {
    // The closure owns its copy of `next`, so it can outlive the call that built it. The click is
    // reported before `next` runs, and an empty `next` is allowed, so callers may pass no
    // callback.
    return [show, next = std::move(next)](UnitState state) {
        if (state == UnitState::OnAdClick) ReportClick(show);
        if (next) next(state);
    };
}

// The cached panel of the current shape, made from its canvas template on first use.
template <class T>
T* Lookup(Ref<T>& horizontal, Ref<T>& vertical, const char* canvasH, const char* canvasV, const char* panelH,
          const char* panelV) {
    // The shape is read again on each lookup and each shape has its own cached panel, so turning
    // the device between two shows can lead to a second panel while the first stays cached.
    bool vertical0 = SelfAdsMgr::IsVertical();
    if (T* cached = vertical0 ? vertical.get() : horizontal.get()) return cached;
    // A cache miss makes a new canvas. The full and centre panels come from the same canvas
    // template, yet each lookup gets its own copy, so hiding one panel's canvas does not hide the
    // other's.
    GameObject* canvas = SelfAdsMgr::GetCanvas(vertical0 ? canvasV : canvasH);
    T* panel = SelfAdsMgr::GetPanel<T>(canvas, vertical0 ? panelV : panelH);
    // A failed lookup caches nothing, so the next show tries again.
    if (!panel) return nullptr;
    (SelfAdsMgr::IsVertical() ? vertical : horizontal) = panel;
    return panel;
}

// The store action handed to banner and icon units. A null game still reaches Download, with an
// empty package name.
void OpenStore(std::shared_ptr<SelfAd> ad) { SdkTools::Download(ad ? ad->Pacakge : ""); }
}  // namespace

// Strictly narrower than tall: 720 by 1280 is vertical, while a square screen counts as
// horizontal.
bool SelfAdsMgr::IsVertical() { return Screen::width() < Screen::height(); }

// Makes a new canvas on each call, so callers do the caching. Registering comes first because the
// templates are built in code and LoadTemplate would otherwise not find them; repeating it skips
// paths that are already there.
GameObject* SelfAdsMgr::GetCanvas(const std::string& path) {
    SelfAdsTemplates::Register();
    const Template* t = Resources::LoadTemplate(path);
    if (!t) {
        Debug::LogError("SelfAds: No " + path);
        return nullptr;
    }
    GameObject* canvas = Instantiate(*t);
    // Keeps the canvas through scene changes, so the panels cached from it stay usable.
    if (canvas) DontDestroyOnLoad(canvas);
    return canvas;
}

::GetSelfAd SelfAdsMgr::Supplier(const ConfigAds& configAds) {
    // The supplier is kept by panels and units after this call returns, so it copies the config
    // and goes through a Ref instead of a bare `this`. Each call asks the manager for a game
    // again; it gives null once the Ref tests false.
    Ref<SelfAdsMgr> self(this);
    return [self, configAds]() -> std::shared_ptr<SelfAd> { return self ? self->GetSelfAd(configAds) : nullptr; };
}

// Takes no state callback from the caller: a click is reported and goes no further. As in the
// other panel operations, the show event goes out before the lookup, so it counts requests,
// including those that find no panel.
void SelfAdsMgr::ShowMoreSelfAd(bool bShowExitBtn, const ConfigAds& configAds, float refreshTime) {
    Report(SelfAdsEnum::ShowMoreSelfAd);
    Debug::Log("Screen.width:" + std::to_string(Screen::width()));
    MoreSelfAdsPanel* panel =
        Lookup(moreSelfAdsPanelH, moreSelfAdsPanelV, SelfAdsTemplates::kMoreCanvasH, SelfAdsTemplates::kMoreCanvasV,
               SelfAdsTemplates::kMorePanelH, SelfAdsTemplates::kMorePanelV);
    if (!panel) return;
    panel->ShowMoreSelfAd(
        [](UnitState state) {
            if (state == UnitState::OnAdClick) ReportClick(SelfAdsEnum::ShowMoreSelfAd);
        },
        Supplier(configAds), refreshTime, bShowExitBtn);
}

void SelfAdsMgr::ShowFullSelfAds(ActionAdState actionAdState, const ConfigAds& configAds, float refreshTime) {
    Report(SelfAdsEnum::ShowSelfFullAd);
    FullSelfAdsPanel* panel =
        Lookup(fullSelfAdsPanelH, fullSelfAdsPanelV, SelfAdsTemplates::kFullCanvasH, SelfAdsTemplates::kFullCanvasV,
               SelfAdsTemplates::kFullPanelH, SelfAdsTemplates::kFullPanelV);
    if (!panel) return;
    panel->ShowFullSelfAd(ClickReporting(SelfAdsEnum::ShowSelfFullAd, std::move(actionAdState)), Supplier(configAds),
                          refreshTime);
}

void SelfAdsMgr::ShowFullCenterSelfAds(ActionAdState actionAdState, const ConfigAds& configAds, float refreshTime) {
    Report(SelfAdsEnum::ShowSelfFullCenterAd);
    FullCenterSelfAdsPanel* panel = Lookup(fullCenterSelfAdsPanelH, fullCenterSelfAdsPanelV,
                                           SelfAdsTemplates::kFullCanvasH, SelfAdsTemplates::kFullCanvasV,
                                           SelfAdsTemplates::kCenterPanelH, SelfAdsTemplates::kCenterPanelV);
    if (!panel) return;
    panel->ShowFullSelfAd(ClickReporting(SelfAdsEnum::ShowSelfFullCenterAd, std::move(actionAdState)),
                          Supplier(configAds), refreshTime);
}

// Uses the same cached panels as ShowFullSelfAds, so whichever runs first makes the panel for
// both. Only the event name, the reward callback and the panel method differ.
void SelfAdsMgr::ShowRewardSelfAds(ActionAdState actionAdState, std::function<void()> reward,
                                   const ConfigAds& configAds, float refreshTime) {
    Report(SelfAdsEnum::ShowSelfAdReward);
    FullSelfAdsPanel* panel =
        Lookup(fullSelfAdsPanelH, fullSelfAdsPanelV, SelfAdsTemplates::kFullCanvasH, SelfAdsTemplates::kFullCanvasV,
               SelfAdsTemplates::kFullPanelH, SelfAdsTemplates::kFullPanelV);
    if (!panel) return;
    panel->ShowRewardSelfAd(ClickReporting(SelfAdsEnum::ShowSelfAdReward, std::move(actionAdState)), std::move(reward),
                            Supplier(configAds), refreshTime);
}

// Finds the banner parent for the current shape and leaves the rest to ShowSelfAdBanner. Returns
// null when there is no parent or no unit, so callers must check the result.
SdkSelfAds* SelfAdsMgr::ShowBannerSelfAdCanvas(ActionAdState actionAdState, BannerPosition position, BannerSize size,
                                               const ConfigAds& configAds, float refreshTime) {
    Report(SelfAdsEnum::ShowBannerSelfAdCanvas);
    bool vertical = IsVertical();
    Transform* parent = vertical ? bannerSelfAdsPanelV.get() : bannerSelfAdsPanelH.get();
    if (!parent) {
        GameObject* canvas = GetCanvas(vertical ? SelfAdsTemplates::kBannerCanvasV : SelfAdsTemplates::kBannerCanvasH);
        parent = canvas ? canvas->transform()->Find(SelfAdsTemplates::kBannerParent) : nullptr;
    }
    if (!parent) return nullptr;
    // The callback is wrapped here and again in ShowSelfAdBanner. One click therefore reports
    // ShowSelfAdBanner first, then ShowBannerSelfAdCanvas, and reaches the caller's callback last.
    return ShowSelfAdBanner(ClickReporting(SelfAdsEnum::ShowBannerSelfAdCanvas, std::move(actionAdState)), parent,
                            position, size, {1, 1, 1}, configAds, refreshTime);
}

SdkSelfAds* SelfAdsMgr::ShowSelfAdBanner(ActionAdState actionAdState, Transform* parent, BannerPosition position,
                                         BannerSize size, Vector3 scale, const ConfigAds& configAds, float refreshTime) {
    // With ads removed, nothing is reported or created here, and the caller gets null.
    if (AdMgr::Instance()->IsRemoveAds()) return nullptr;
    Report(SelfAdsEnum::ShowSelfAdBanner);
    SdkSelfAds* unit = SdkSelfAds::CreateSelfAdBanner(position, size, parent, scale);
    if (!unit) return nullptr;
    // The store action travels separately from the state callback, which only reports and
    // forwards.
    unit->Show(ClickReporting(SelfAdsEnum::ShowSelfAdBanner, std::move(actionAdState)), OpenStore, refreshTime,
               Supplier(configAds));
    return unit;
}

// Follows the same steps as ShowSelfAdBanner, but is placed by anchor preset and offset, and has
// no caller callback to forward states to.
SdkSelfAds* SelfAdsMgr::ShowSelfAdIcon(AnchorPresets anchorPresets, Vector2 position, Transform* parent, Vector3 scale,
                                       const ConfigAds& configAds, float refreshTime) {
    if (AdMgr::Instance()->IsRemoveAds()) return nullptr;
    Report(SelfAdsEnum::ShowSelfAdIcon);
    SdkSelfAds* unit = SdkSelfAds::CreateSelfAdIcon(anchorPresets, position, parent, scale);
    if (!unit) return nullptr;
    unit->Show(
        [](UnitState state) {
            if (state == UnitState::OnAdClick) ReportClick(SelfAdsEnum::ShowSelfAdIcon);
        },
        OpenStore, refreshTime, Supplier(configAds));
    return unit;
}
