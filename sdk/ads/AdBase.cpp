/*
 * Keeps the state of one ad unit and tells its owner about each change. A request stores the
 * owner's handler, runs the format's load step and starts a time-out; later reports come through
 * Post and run one of the steps, which log, send an event, set the state and then notify. Two
 * states run side by side: one follows every step, the other changes only on loading, loaded,
 * failure, time-out and closing, so it still says loaded while the ad is hidden or on the screen.
 */
#include "sdk/ads/AdBase.h"

#include "platform/core/Debug.h"
#include "sdk/ads/AdMgr.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/SDKConfig.h"
#include "sdk/tools/MainThreadExecuter.h"

namespace QbSDK::Ad {

namespace {
const std::string kAD = Name(QbSDK::EventType::AD);
}

AdBase::AdBase(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd)
    : m_Id(id), m_AdUnitId(std::move(adUnitId)), m_IsNpa(isNpa), m_NextAd(nextAd) {}

std::string AdBase::Format() const { return Name(ADType()); }
std::string AdBase::IdPart() const { return "Id_" + std::to_string(m_Id); }

bool AdBase::IsLoaded() const { return m_AdLoadState == Ad::AdState::OnAdLoaded || IsLoadedFromAdInstance(); }

// A self ad is a unit whose id equals the one configured for its format. An unset id matches
// nothing, and an open ad never counts as one.
bool AdBase::IsSelfAd() const {
    auto config = SDKConfig::Instance();
    SDKConfig::UnitId selfId;
    switch (ADType()) {
        case Ad::ADType::Banner: selfId = config->SelfAds_BannerID(); break;
        case Ad::ADType::Itt: selfId = config->SelfAds_InterstitialAdID(); break;
        case Ad::ADType::Reward: selfId = config->SelfAds_RewardedAdID(); break;
        case Ad::ADType::OpenAd: return false;
    }
    return selfId && *selfId == m_AdUnitId;
}

// The complete flag, handler and states are replaced before the load step runs, since that step
// may itself report a result that must not be overwritten.
void AdBase::RequestAd(AdStateHandler aStateHandler) {
    Debug::Log("AD_" + Format() + " RequestAd, Id:" + std::to_string(m_Id));
    Analytics::Event({kAD, Format(), Name(QbSDK::AdState::RequestAd), IdPart(), m_AdPos}, {2, 3});
    m_IsRequestAdComplete = false;
    m_AdStateHandler = std::move(aStateHandler);
    m_AdState = m_AdLoadState = Ad::AdState::OnAdLoading;
    Notify(Ad::AdState::OnAdLoading);
    // The answers come back through the main-thread queue, whose dispatcher has to exist
    // (made here, on the main thread) before the advertising SDK's thread queues to it.
    MainThreadExecuter::Instance();
    RequestAd();
    AdMgr* mgr = AdMgr::Instance();
    // A timer left from an earlier request would cut this one short: with requests at 0 and 10
    // seconds, the first timer would end the second request after 80 seconds instead of 90.
    if (m_RequestTimeOut.running()) mgr->StopCoroutine(m_RequestTimeOut);
    m_RequestTimeOut = mgr->StartCoroutine(RequestTimeOut(weak_from_this()));
}

// Waits in real time, so paused game time does not stretch it, and holds the unit weakly so the
// wait does not keep it alive.
Routine AdBase::RequestTimeOut(std::weak_ptr<AdBase> self) {
    co_await WaitForSecondsRealtime(kRequestTimeOutSeconds);
    auto unit = self.lock();
    if (!unit || unit->m_IsRequestAdComplete) co_return;
    Debug::Log("AD: Request Time Out, ADType: " + unit->Format());
    Analytics::Event({kAD, unit->Format(), Name(QbSDK::AdState::RequestAdTimeOut), unit->IdPart(), unit->m_AdPos}, {2, 3});
    unit->m_IsRequestAdComplete = true;
    unit->m_AdState = unit->m_AdLoadState = Ad::AdState::OnAdTimeOutLoad;
    unit->Notify(Ad::AdState::OnAdTimeOutLoad);
}

void AdBase::CreateAd() {
    Debug::Log("AD: " + Format() + " CreateAd, Id:" + std::to_string(m_Id));
    Analytics::Event({kAD, Format(), Name(QbSDK::AdState::Create), IdPart(), m_AdPos}, {2, 3});
}

// The position is stored before the event, and later steps and the next request report it too.
void AdBase::Show(const std::string& adPos) {
    Debug::Log("AD: " + Format() + " Show, Id:" + std::to_string(m_Id));
    m_AdPos = adPos;
    Analytics::Event({kAD, Format(), Name(QbSDK::AdState::Show), IdPart(), m_AdPos}, {2, 3});
}

// The load state is left alone, so a loaded unit that is hidden still counts as loaded and can be
// shown later.
void AdBase::Hide() {
    Debug::Log("AD: " + Format() + " Hide, Id:" + std::to_string(m_Id));
    Analytics::Event({kAD, Format(), Name(QbSDK::AdState::Hide), IdPart(), m_AdPos}, {2, 3});
    m_AdState = Ad::AdState::OnAdHided;
    Notify(Ad::AdState::OnAdHided);
}

AdRequest AdBase::GetAdRequest() const {
    AdRequest::Builder builder;
    if (m_IsNpa) {
        Debug::Log("Ad Request Npa True");
        // This extra asks for non-personalized ads; without the flag the request carries no extra.
        builder.AddExtra("npa", "1");
    } else {
        Debug::Log("Ad Request Npa false");
    }
    return builder.Build();
}

// For example "Error: no fill" becomes "Error__no_fill"; a text of 20 characters stays whole,
// while one of 21 is cut to 19.
std::optional<std::string> AdBase::EventString(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    // Counted in characters (UTF-16 units, as every event name), never cut inside one.
    std::string s = Analytics::TextUnits(*text) > 20 ? Analytics::CutText(*text, 19) : *text;
    for (char& c : s)
        if (c == '.' || c == ' ' || c == ':' || c == '<' || c == '>') c = '_';
    return s;
}

// The weak pointer is locked only when the queued step runs; the lock then keeps the unit alive
// until the step returns.
void AdBase::Post(const std::weak_ptr<AdBase>& unit, std::function<void(AdBase&)> step) {
    MainThreadExecuter::executeInUpdate([unit, step = std::move(step)] {
        if (auto u = unit.lock()) step(*u);
    });
}

// The steps set their state before calling this, because the manager's handler reads it to decide
// what to request next.
void AdBase::Notify(Ad::AdState state) {
    // A copy: the handler may replace the unit's handler by requesting it again.
    AdStateHandler handler = m_AdStateHandler;
    if (handler) handler(state, this);
}

void AdBase::SendStep(QbSDK::OnAdState step, const std::string& last) {
    Analytics::Event({kAD, Format(), Name(step), IdPart(), last}, {2, 3});
}

// Setting the complete flag makes the pending time-out end without effect; the timer itself is not
// stopped.
void AdBase::LoadedStep(const std::optional<std::string>& log, bool report) {
    if (log) Debug::Log(*log);
    if (report) SendStep(QbSDK::OnAdState::OnAdLoaded, m_AdPos);
    m_IsRequestAdComplete = true;
    m_AdState = m_AdLoadState = Ad::AdState::OnAdLoaded;
    Notify(Ad::AdState::OnAdLoaded);
}

void AdBase::FailedToLoadStep(const std::string& logLine, const std::optional<AdError>& error) {
    Debug::Log(logLine);
    // An answer with neither an ad nor an error names both parts "None".
    std::string code = error ? std::to_string(error->GetCode()) : "None";
    std::string message = error ? EventString(error->GetMessage()).value_or("None") : "None";
    Analytics::Event({kAD, Format().substr(0, 1), "FL", IdPart(), code, message}, {2, 3, 4});
    m_IsRequestAdComplete = true;
    m_AdState = m_AdLoadState = Ad::AdState::OnAdFailedToLoad;
    Notify(Ad::AdState::OnAdFailedToLoad);
}

void AdBase::FailedToLoadStep() {
    Analytics::Event({kAD, Format().substr(0, 1), "FL", IdPart()}, {2});
    m_IsRequestAdComplete = true;
    m_AdState = m_AdLoadState = Ad::AdState::OnAdFailedToLoad;
    Notify(Ad::AdState::OnAdFailedToLoad);
}

void AdBase::OpeningStep(const std::optional<std::string>& log, bool report) {
    if (log) Debug::Log(*log);
    if (report) SendStep(QbSDK::OnAdState::OnAdOpening, m_AdPos);
    m_AdState = Ad::AdState::OnAdOpening;
    Notify(Ad::AdState::OnAdOpening);
}

void AdBase::ImpressionStep(const std::string& log) {
    Debug::Log(log);
    SendStep(QbSDK::OnAdState::OnAdDidRecordImpression, m_AdPos);
    m_AdState = Ad::AdState::OnAdDidRecordImpression;
    Notify(Ad::AdState::OnAdDidRecordImpression);
}

void AdBase::PaidStep(const std::string& log) {
    Debug::Log(log);
    SendStep(QbSDK::OnAdState::OnPaidEvent, m_AdPos);
    m_AdState = Ad::AdState::OnPaidEvent;
    Notify(Ad::AdState::OnPaidEvent);
}

// Ending the loaded state matters here: a manager starts a new request only when none of its
// ordinary units is loading or loaded.
void AdBase::ClosedStep(const std::optional<std::string>& log, bool report) {
    if (log) Debug::Log(*log);
    if (report) SendStep(QbSDK::OnAdState::OnAdClosed, m_AdPos);
    m_AdState = m_AdLoadState = Ad::AdState::OnAdClosed;
    Notify(Ad::AdState::OnAdClosed);
}

// The last event part is the error code here, not the show position.
void AdBase::FailedToShowStep(const std::string& log, const AdError& error) {
    Debug::Log(log);
    SendStep(QbSDK::OnAdState::OnAdFailedToShow, std::to_string(error.GetCode()));
    m_AdState = Ad::AdState::OnAdFailedShow;
    Notify(Ad::AdState::OnAdFailedShow);
}

void AdBase::RewardStep(const std::string& log, bool logAfterEvents) {
    if (!logAfterEvents) Debug::Log(log);
    SendStep(QbSDK::OnAdState::OnUserEarnedReward, m_AdPos);
    if (logAfterEvents) Debug::Log(log);
    m_AdState = Ad::AdState::OnAdReward;
    Notify(Ad::AdState::OnAdReward);
}

}  // namespace QbSDK::Ad
