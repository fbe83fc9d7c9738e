/*
 * Loads one app-open advertisement at a time, tracks its expiry and turns the SDK object's
 * callbacks into the step methods of AdBase. The current object sits in m_AppOpenAd and moves to
 * m_TmpAppOpenAd once it opens; the next request retires both. Callbacks hold the unit weakly and
 * reach it through PostTo, so a pending one does not keep the unit alive.
 */
#include "sdk/ads/AppOpen.h"

#include "platform/ads/AppOpenAd.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/ads/BoolText.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/tools/MainThreadExecuter.h"

namespace QbSDK::Ad {

namespace {
// Taking the pointer by value keeps the object alive in the coroutine during the wait.
Routine DestroyLater(std::shared_ptr<AppOpenAd> ad) {
    co_await WaitForSecondsRealtime(AppOpen::kRetireSeconds);
    ad->Destroy();
}
}  // namespace

AppOpen::AppOpen(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd) : AdBase(id, std::move(adUnitId), isNpa, nextAd) {
    ADType(Ad::ADType::OpenAd);
}

bool AppOpen::IsExpired() const {
    // An object loaded at 100 seconds expires once the clock passes 14500. Without an object
    // nothing counts as expired.
    return m_AppOpenAd && Time::realtimeSinceStartupAsDouble() > m_AppOpenExpireTime;
}

bool AppOpen::IsLoaded() const {
    // An expired advertisement reads as not loaded whatever its load state says, so the
    // manager's next request replaces it.
    if (IsExpired()) return false;
    return AdBase::IsLoaded();
}

bool AppOpen::IsLoadedFromAdInstance() const {
    // This asks the held object itself and leaves the recorded load state aside.
    bool loaded = m_AppOpenAd && !IsExpired();
    Debug::Log(std::string("AD: AppOpenAd Check IsLoaded : ") + BoolText(loaded) + " , Id:" + std::to_string(Id()));
    return loaded;
}

void AppOpen::Retire(std::shared_ptr<AppOpenAd> ad) {
    if (ad) MainThreadExecuter::executeCoroutine(DestroyLater(std::move(ad)));
}

void AppOpen::RequestAd() {
    CreateAd();
    // From here until Loaded runs, the unit holds no object, so IsLoadedFromAdInstance is false.
    Retire(std::move(m_AppOpenAd));
    Retire(std::move(m_TmpAppOpenAd));
    m_AppOpenAd.reset();
    m_TmpAppOpenAd.reset();
    std::weak_ptr<AdBase> self = weak_from_this();
    // The id is copied as text so that the callbacks can build their messages without touching the
    // unit.
    std::string id = std::to_string(Id());
    auto config = AdMgr::Instance()->SdkConfig() ? AdMgr::Instance()->SdkConfig() : SDKConfig::Instance();
    // Each of the three outcomes posts exactly one step, so a result with neither error nor object
    // is still reported as a failure.
    AppOpenAd::Load(AdUnitId(), config->AppOpenScreenOrientation(), GetAdRequest(),
                    [self, id](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                        if (error) {
                            Debug::Log("App open ad failed to load with error: " + error->GetMessage());
                            PostTo<AppOpen>(self, [error, id](AppOpen& u) {
                                u.FailedToLoadStep("AD: OpenAd AdFailedToLoad with message: " + error->GetMessage() + " Id:" + id,
                                                   error);
                            });
                        } else if (ad) {
                            PostTo<AppOpen>(self, [ad](AppOpen& u) { u.Loaded(ad); });
                            Debug::Log("App Open ad loaded. Please background the app and return.");
                        } else {
                            Debug::Log("App open ad failed to load.");
                            PostTo<AppOpen>(self, [id](AppOpen& u) {
                                u.FailedToLoadStep("AD: OpenAd AdFailedToLoad with message: None Id:" + id, std::nullopt);
                            });
                        }
                    });
}

void AppOpen::Loaded(std::shared_ptr<AppOpenAd> ad) {
    m_AppOpenAd = ad;
    m_AppOpenExpireTime = Time::realtimeSinceStartupAsDouble() + APPOPEN_TIMEOUT;
    std::weak_ptr<AdBase> self = weak_from_this();
    // The handlers are stored in the advertisement itself, so a shared pointer captured here would
    // form a cycle and keep it alive.
    std::weak_ptr<AppOpenAd> object = ad;
    std::string id = std::to_string(Id());
    ad->OnAdPaid.Subscribe([self, id](AdValue value) {
        Debug::Log("App open ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
        PostTo<AppOpen>(self, [id](AppOpen& u) { u.PaidStep("AD: OpenAd PaidEvent, Id:" + id); });
    });
    ad->OnAdImpressionRecorded.Subscribe([self, id] {
        Debug::Log("App open ad recorded an impression.");
        PostTo<AppOpen>(self, [id](AppOpen& u) { u.ImpressionStep("AD: OpenAd AdDidRecordImpression, Id:" + id); });
    });
    ad->OnAdClicked.Subscribe([] { Debug::Log("App open ad was clicked."); });
    ad->OnAdFullScreenContentOpened.Subscribe([self, object, id] {
        Debug::Log("App open ad full screen content opened.");
        PostTo<AppOpen>(self, [object, id](AppOpen& u) {
            // A newer request may have replaced the object before this runs, so only the object
            // that opened is moved aside. After the move the unit no longer counts it as
            // available.
            if (auto opened = object.lock(); opened && opened == u.m_AppOpenAd) u.m_TmpAppOpenAd = std::move(u.m_AppOpenAd);
            u.OpeningStep("AD: OpenAd AdOpening, Id:" + id);
        });
    });
    ad->OnAdFullScreenContentClosed.Subscribe([self, id] {
        Debug::Log("App open ad full screen content closed.");
        PostTo<AppOpen>(self, [id](AppOpen& u) { u.ClosedStep("AD: OpenAd AdClosed, Id:" + id); });
    });
    ad->OnAdFullScreenContentFailed.Subscribe([self, id](AdError error) {
        Debug::LogError("App open ad failed to open full screen content with error : " + error.ToString());
        PostTo<AppOpen>(self, [id, error](AppOpen& u) {
            u.FailedToShowStep("AD: OpenAd FailedToShow, Id:" + id + ", Error: " + error.ToString(), error);
        });
    });
    // Reported last, when the object, its expiry time and its handlers are in place.
    LoadedStep(std::nullopt);
}

void AppOpen::Show(const std::string& adPos) {
    AdBase::Show(adPos);
    // The base step has run by now even if nothing can be shown. The null test must stay first, as
    // CanShowAd is called on the object.
    if (m_AppOpenAd && m_AppOpenAd->CanShowAd() && !IsExpired()) m_AppOpenAd->Show();
}

}  // namespace QbSDK::Ad
