#pragma once
// An app-open unit. A loaded app-open advertisement is good for four hours: after that it
// no longer counts as loaded, is not shown, and the next request replaces it. An object
// that opened is retired (kept five seconds more, then destroyed); one that failed to show
// stays and can be shown again.
#include <memory>

#include "sdk/ads/AdBase.h"

class AppOpenAd;

namespace QbSDK::Ad {

class AppOpen : public AdBase {
public:
    static constexpr double APPOPEN_TIMEOUT = 4 * 60 * 60;   // seconds
    static constexpr float kRetireSeconds = 5.0f;

    AppOpen(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd);
    // The load step below is the format's; requests go through the base.
    using AdBase::RequestAd;

    bool IsLoaded() const override;
    bool IsLoadedFromAdInstance() const override;
    void Show(const std::string& adPos) override;

    // Real time at which the loaded advertisement expires.
    double AppOpenExpireTime() const { return m_AppOpenExpireTime; }
    bool IsExpired() const;
    AppOpenAd* AppOpenAdObject() const { return m_AppOpenAd.get(); }

protected:
    void RequestAd() override;

private:
    void Loaded(std::shared_ptr<AppOpenAd> ad);
    static void Retire(std::shared_ptr<AppOpenAd> ad);

    std::shared_ptr<AppOpenAd> m_AppOpenAd;
    std::shared_ptr<AppOpenAd> m_TmpAppOpenAd;
    double m_AppOpenExpireTime = 0;
};

}  // namespace QbSDK::Ad
