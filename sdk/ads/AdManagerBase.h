#pragma once
// What the format managers share. A manager holds its units as a waterfall: a request
// starts at the first unit, and a unit that fails to load (or times out) hands over to the
// next. It decides when a request may go out (advertisements removed, SDK not ready,
// cool-down, something already loading or loaded), shows the first loaded unit when asked,
// re-requests after a close and on a timer, and falls back to a cross-promotion unit when
// its caller allows it and no network unit is there.
//
// Main thread only. Timed routines run on AdMgr (the timed reload) or on the main-thread
// dispatcher (the re-request two seconds after a rewarded advertisement closed).
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "sdk/ads/IAdManager.h"

class AdManagerBase : public IAdManager, public std::enable_shared_from_this<AdManagerBase> {
public:
    using IAd = QbSDK::Ad::IAd;
    using UnitState = QbSDK::Ad::AdState;
    using UnitHandler = QbSDK::Ad::AdStateHandler;

    static constexpr float kLowest = std::numeric_limits<float>::lowest();
    static constexpr float kRewardRequestAfterCloseSeconds = 2.0f;

    AdManagerBase(bool isLoadedShow, bool isLoadAdAtClose);

    const std::vector<std::shared_ptr<IAd>>& AdList() const override { return m_AdList; }
    IAd* CurShowedAd() const override { return m_CurShowedAd; }
    bool IsNotAtAdLoadingAndLoaded() override;
    QbSDK::Ad::TriggerAdState TriggerAdState() const override { return m_TriggerAdState; }
    bool IsLoadedShow() const override { return m_IsLoadedShow; }
    const std::string& ADPos() const override { return m_ADPos; }
    bool IsLoaded() const override;
    float LastCloseAdTime() const override { return m_LastCloseAdTime; }
    bool IsRemoveAds() const override { return m_IsRemoveAds; }
    void IsRemoveAds(bool value) override { m_IsRemoveAds = value; }
    bool IsLoadAdAtClose() const override { return m_IsLoadAdAtClose; }
    bool IsInited() const override { return m_IsInited; }
    void IsInited(bool value) override { m_IsInited = value; }
    bool IsLoadedNoSelfAd() const override;
    float LastRequestAdTime() const override { return m_LastRequestAdTime; }
    void LastRequestAdTime(float value) override { m_LastRequestAdTime = value; }
    IAd* TopLoadedAdAndNotSelfAd() const override;
    void AddAd(std::shared_ptr<IAd> ad) override;
    void RequestAd() override;
    void ShowAd(UnitHandler adStateHandler, const std::string& adPos, bool isNoFillShowSelfAd) override;
    void HideAd() override;
    void SetNpa(bool isNpa) override;
    void StartTimeLoadAd(float time) override;

    // The first unit with this unit id, or null.
    IAd* GetSelfAdsAd(const std::string& adUnitId) const;
    int LoadTimeIndex() const { return m_LoadTimeIndex; }

protected:
    // Makes the units for these ids in order (none and "" are skipped) and links them.
    void CreateAds(const std::vector<std::optional<std::string>>& adUnitIds, bool isNpa);
    // The format's unit for creation number `n` (which also writes the creation log line).
    virtual std::shared_ptr<IAd> CreateAdUnit(int32_t n, const std::string& adUnitId, bool isNpa) = 0;
    // The cross-promotion unit id of the format, if it has one.
    virtual std::optional<std::string> SelfAdUnitId() const;
    // What a show request does to the show state before a unit is chosen.
    virtual void PrepareShow();

    // Requests one unit; false when nothing went out.
    bool RequestAd(IAd* ad);
    // Shows one unit, hiding the one shown before.
    void ShowAd(IAd* ad);
    // A unit may be shown: a network unit, or cross-promotion allowed by the last show.
    bool MayShow(const IAd* ad) const;
    // Requests (unless loaded) and shows the format's cross-promotion unit, if the list
    // has one.
    void ShowSelfAdFallback();
    // The handler the units report to.
    UnitHandler UnitStateHandler();
    std::string Format() const;

    bool m_IsLoadedShow;
    bool m_IsNoFillShowSelfAd = false;
    IAd* m_CurShowedAd = nullptr;
    UnitHandler m_AdStateHandler;

private:
    void AdStateHandler(UnitState state, IAd* ad);
    static Routine TimeLoadAd(std::weak_ptr<AdManagerBase> manager, float period);
    static Routine RequestLater(std::weak_ptr<AdManagerBase> manager, float seconds);

    std::vector<std::shared_ptr<IAd>> m_AdList;
    QbSDK::Ad::TriggerAdState m_TriggerAdState = QbSDK::Ad::TriggerAdState::Show;
    std::string m_ADPos = "None";
    float m_LastCloseAdTime = kLowest;
    bool m_IsRemoveAds = false;
    bool m_IsLoadAdAtClose;
    bool m_IsInited = false;
    float m_LastRequestAdTime = kLowest;
    // The timed reload's period, fixed by its first start.
    std::optional<float> m_WaitForSecondsRealtime;
    int m_LoadTimeIndex = 0;
    int32_t m_CreatedUnits = 0;
};
