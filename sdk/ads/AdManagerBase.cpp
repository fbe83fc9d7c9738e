/*
 * Runs the ad units of one format as an ordered chain. A request goes to the first unit, and a
 * failure or time-out hands it to the next; a show takes the first loaded unit it may use, or
 * starts a request when there is none. Units report to one handler, which drives the chain, shows
 * or hides a fresh ad, can load again after closing, and then passes the state to the handler of
 * the latest show. The list shares ownership of the units, while the links between them are plain
 * pointers.
 */
#include "sdk/ads/AdManagerBase.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/math/NumberFormat.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/ads/BoolText.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/QbSDK.h"
#include "sdk/tools/MainThreadExecuter.h"

namespace {
const std::string kAD = Name(QbSDK::EventType::AD);
// The full-width comma these log lines have always had.
const std::string kComma = "\xEF\xBC\x8C";

float Now() { return Time::realtimeSinceStartup(); }
// Seconds since a moment that may still be the lowest float (never).
double Since(float moment) { return static_cast<double>(Now()) - static_cast<double>(moment); }
}  // namespace

AdManagerBase::AdManagerBase(bool isLoadedShow, bool isLoadAdAtClose)
    : m_IsLoadedShow(isLoadedShow), m_IsLoadAdAtClose(isLoadAdAtClose) {}

std::string AdManagerBase::Format() const { return Name(ADType()); }

// Empty ids use up no number: "a", none, "b" give two units with consecutive ids.
void AdManagerBase::CreateAds(const std::vector<std::optional<std::string>>& adUnitIds, bool isNpa) {
    for (const auto& id : adUnitIds) {
        if (!id || id->empty()) continue;
        m_AdList.push_back(CreateAdUnit(m_CreatedUnits++, *id, isNpa));
    }
    // Written as i + 1 < size because size - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < m_AdList.size(); ++i) m_AdList[i]->NextAd(m_AdList[i + 1].get());
}

// The last unit is linked to the new one only if it has no successor yet; otherwise the new unit
// can be shown from the list but is not reached from that unit on failure.
void AdManagerBase::AddAd(std::shared_ptr<IAd> ad) {
    if (!ad) return;
    if (!m_AdList.empty() && !m_AdList.back()->NextAd()) m_AdList.back()->NextAd(ad.get());
    m_AdList.push_back(std::move(ad));
}

std::optional<std::string> AdManagerBase::SelfAdUnitId() const { return std::nullopt; }

// Self ads are ignored, so a loaded one does not hold up a request. An empty list gives true.
bool AdManagerBase::IsNotAtAdLoadingAndLoaded() {
    bool can = std::none_of(m_AdList.begin(), m_AdList.end(), [](const std::shared_ptr<IAd>& ad) {
        return !ad->IsSelfAd() && (ad->AdLoadState() == UnitState::OnAdLoading || ad->IsLoaded());
    });
    Analytics::Event({kAD, Format(), Name(QbSDK::AdState::CanRequestAd), BoolText(can)});
    Debug::Log(std::string("AD: IsCanRequestAd: ") + BoolText(can) + kComma + "ADType: " + Format());
    return can;
}

bool AdManagerBase::IsLoaded() const {
    return std::any_of(m_AdList.begin(), m_AdList.end(), [](const std::shared_ptr<IAd>& ad) { return ad->IsLoaded(); });
}

bool AdManagerBase::IsLoadedNoSelfAd() const { return TopLoadedAdAndNotSelfAd() != nullptr; }

AdManagerBase::IAd* AdManagerBase::TopLoadedAdAndNotSelfAd() const {
    for (const auto& ad : m_AdList)
        if (!ad->IsSelfAd() && ad->IsLoaded()) return ad.get();
    return nullptr;
}

AdManagerBase::IAd* AdManagerBase::GetSelfAdsAd(const std::string& adUnitId) const {
    for (const auto& ad : m_AdList)
        if (ad->AdUnitId() == adUnitId) return ad.get();
    return nullptr;
}

void AdManagerBase::RequestAd() {
    if (m_IsRemoveAds) {
        Analytics::Event({kAD, Format(), Name(QbSDK::AdState::RequestAd), "IsRemoveAds"});
        return;
    }
    // With a wait of 10 seconds and a last request at 100, a request at 110 is refused and one at
    // 111 goes on. The time is set only when a unit was really asked, so a refused request does
    // not restart the wait.
    if (RequestAdCDTime() > 0 && Since(m_LastRequestAdTime) <= RequestAdCDTime()) {
        Debug::Log("AD: RequestCDTime: " + NumberFormat::Float(RequestAdCDTime()) + kComma + "ADType: " + Format());
        return;
    }
    // With no unit the request is still logged and reported; it just sends nothing.
    if (IsNotAtAdLoadingAndLoaded() && RequestAd(m_AdList.empty() ? nullptr : m_AdList.front().get()))
        m_LastRequestAdTime = Now();
}

// True means the unit was asked, not that an ad will come. This path skips the wait and the
// loading check of RequestAd(), so the chain can go on at once after a failure.
bool AdManagerBase::RequestAd(IAd* ad) {
    if (!m_IsInited) {
        Debug::Log("AD: RequestAd Ad Is Not Inited , ADType: " + Format());
        Analytics::Event({kAD, Format(), "Shd_RequestAd_AdNoInited", m_ADPos}, {2});
        return false;
    }
    Debug::Log("AD: RequestAd, ADType: " + Format());
    Analytics::Event({kAD, Format(), "Should_RequestAd", m_ADPos}, {2});
    if (!ad) return false;
    ad->RequestAd(UnitStateHandler());
    return true;
}

AdManagerBase::UnitHandler AdManagerBase::UnitStateHandler() {
    return [self = weak_from_this()](UnitState state, IAd* ad) {
        if (auto manager = self.lock()) manager->AdStateHandler(state, ad);
    };
}

Routine AdManagerBase::RequestLater(std::weak_ptr<AdManagerBase> manager, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    if (auto m = manager.lock()) m->RequestAd();
}

void AdManagerBase::AdStateHandler(UnitState state, IAd* ad) {
    Debug::Log("AD: Ad State Handler, Ad Id: " + std::to_string(ad->Id()) + ", adState:" + Name(state) +
               ", ADType: " + Format());
    switch (state) {
        case UnitState::OnAdFailedToLoad:
        case UnitState::OnAdTimeOutLoad:
            // AdBase::Hide notifies too, so a unit that uses it makes this handler run again with
            // OnAdHided before the failure is passed on.
            ad->Hide();
            if (IAd* next = ad->NextAd()) {
                Debug::Log("AD: RequestAd Next Ad, Next Ad Id: " + std::to_string(next->Id()) + ", ADType: " + Format());
                if (!next->IsLoaded() && next->AdLoadState() != UnitState::OnAdLoading) RequestAd(next);
            } else {
                Debug::Log("AD: + RequestAd Next Ad Is Null, Ad Id: " + std::to_string(ad->Id()) + ", ADType: " + Format());
                // At the end of the chain a time-out asks the same unit again, while a plain
                // failure ends the attempt.
                if (state == UnitState::OnAdTimeOutLoad) RequestAd(ad);
            }
            break;
        case UnitState::OnAdLoaded:
            Debug::Log("AD: AdLoaded and Show or Hide, Ad Id: " + std::to_string(ad->Id()) + ", ADType: " + Format());
            // A show that found nothing leaves the trigger at Show, so an ad that loads later can
            // still appear unless HideAd came first.
            if (m_IsLoadedShow && m_TriggerAdState == QbSDK::Ad::TriggerAdState::Show && MayShow(ad))
                ShowAd(ad);
            else
                ad->Hide();
            break;
        case UnitState::OnAdClosed:
            if (!m_IsLoadAdAtClose) break;
            Debug::Log("AD: AdClosed and Request First Ad, Ad Id: " + std::to_string(ad->Id()) + ", ADType: " + Format());
            m_LastCloseAdTime = Now();
            if (ADType() == QbSDK::Ad::ADType::Reward)
                MainThreadExecuter::executeCoroutine(RequestLater(weak_from_this(), kRewardRequestAfterCloseSeconds));
            else
                RequestAd();
            break;
        default: break;
    }
    // A copy: the handler may start a new show, which replaces it.
    UnitHandler handler = m_AdStateHandler;
    if (handler) handler(state, ad);
}

bool AdManagerBase::MayShow(const IAd* ad) const { return ad && (!ad->IsSelfAd() || m_IsNoFillShowSelfAd); }

// Forgets the last unit without hiding it, so the show that follows has nothing to replace.
void AdManagerBase::PrepareShow() { m_CurShowedAd = nullptr; }

void AdManagerBase::ShowAd(UnitHandler adStateHandler, const std::string& adPos, bool isNoFillShowSelfAd) {
    Analytics::Event({kAD, Format(), "Should_Show", adPos}, {2});
    // Answered before anything is stored, so the handler and position of an earlier show stay as
    // they were.
    if (m_IsRemoveAds) {
        if (adStateHandler) adStateHandler(UnitState::OnRemoveAds, nullptr);
        Analytics::Event({kAD, Format(), Name(QbSDK::AdState::Show), "IsRemoveAds"});
        return;
    }
    m_IsNoFillShowSelfAd = isNoFillShowSelfAd;
    Debug::Log("AD: ShowAd, ADType: " + Format());
    // Handler and position are stored before a unit is shown, as showing it uses the position and
    // may report at once.
    m_AdStateHandler = adStateHandler;
    m_ADPos = adPos;
    PrepareShow();
    m_TriggerAdState = QbSDK::Ad::TriggerAdState::Show;
    for (const auto& ad : m_AdList) {
        if (ad->IsLoaded() && MayShow(ad.get())) {
            ShowAd(ad.get());
            return;
        }
    }
    Debug::Log("AD: Cur Show Ad is Null And Request Ad, ADType: " + Format());
    if (adStateHandler) adStateHandler(UnitState::OnNoAdLoaded, nullptr);
    RequestAd();
}

void AdManagerBase::ShowAd(IAd* ad) {
    if (!ad || m_IsRemoveAds) return;
    if (m_CurShowedAd && m_CurShowedAd != ad) m_CurShowedAd->Hide();
    m_CurShowedAd = ad;
    ad->Show(m_ADPos);
}

void AdManagerBase::HideAd() {
    Debug::Log("AD: HideAd, ADType: " + Format());
    Analytics::Event({kAD, Format(), "Should_Hide", m_ADPos}, {2});
    m_TriggerAdState = QbSDK::Ad::TriggerAdState::Hide;
    if (IAd* shown = m_CurShowedAd) {
        // Cleared before hiding, because hiding can notify the show's handler, and a show started
        // from there would otherwise have its unit forgotten.
        m_CurShowedAd = nullptr;
        shown->Hide();
    }
}

void AdManagerBase::SetNpa(bool isNpa) {
    for (const auto& ad : m_AdList) ad->IsNpa(isNpa);
}

void AdManagerBase::ShowSelfAdFallback() {
    std::optional<std::string> id = SelfAdUnitId();
    if (!id) return;
    IAd* self = GetSelfAdsAd(*id);
    if (!self) return;
    // The self ad bypasses the request wait and the loading check, and is shown without waiting
    // for the load.
    if (!self->IsLoaded()) self->RequestAd(UnitStateHandler());
    ShowAd(self);
}

void AdManagerBase::StartTimeLoadAd(float time) {
    // The first period stays: after a call with 10, a call with 30 still runs with 10.
    if (!m_WaitForSecondsRealtime) m_WaitForSecondsRealtime = time;
    AdMgr::Instance()->StartCoroutine(TimeLoadAd(weak_from_this(), *m_WaitForSecondsRealtime));
}

Routine AdManagerBase::TimeLoadAd(std::weak_ptr<AdManagerBase> manager, float period) {
    for (;;) {
        co_await WaitForSecondsRealtime(period);
        auto m = manager.lock();
        if (!m) co_return;
        Debug::Log("AD: TimeLoadAd AdType: " + m->Format());
        if (m->IsNotAtAdLoadingAndLoaded()) {
            const std::vector<float>& thresholds = m->LoadTimes();
            size_t index = static_cast<size_t>(m->m_LoadTimeIndex);
            // With thresholds of 30 and 60 seconds, the first retry needs more than 30 seconds
            // since the last request and later ones more than 60, until a loaded ad resets the
            // index. With no thresholds nothing is requested.
            if (index < thresholds.size() && Since(m->m_LastRequestAdTime) > thresholds[index]) {
                Debug::Log("AD: TimeLoadAd Load Ad, AdType: " + m->Format());
                m->m_LoadTimeIndex = std::min(m->m_LoadTimeIndex + 1, static_cast<int>(thresholds.size()) - 1);
                m->RequestAd();
            }
        } else if (m->IsLoaded()) {
            m->m_LoadTimeIndex = 0;
            Debug::Log("AD: TimeLoadAd Loaded Ad, AdType: " + m->Format());
        }
    }
}
