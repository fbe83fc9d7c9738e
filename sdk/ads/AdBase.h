#pragma once
// What every advertisement unit shares: identity and states, the 90-second load time-out,
// the request for the advertising SDK, and the logs, events and notifications of the
// common steps. A format binds it to its advertising SDK object by the load step
// (RequestAd()) and by running the notification steps below when its object reports.
//
// The advertising SDK reports on its own thread; a unit hands each report to the main
// thread (Post) before it touches any state, so the steps always run on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdError.h"
#include "platform/ads/AdRequest.h"
#include "platform/core/Routine.h"
#include "sdk/ads/IAd.h"
#include "sdk/core/QbSDK.h"

namespace QbSDK::Ad {

class AdBase : public IAd, public std::enable_shared_from_this<AdBase> {
public:
    static constexpr float kRequestTimeOutSeconds = 90.0f;

    AdBase(int32_t id, std::string adUnitId, bool isNpa, IAd* nextAd);

    int32_t Id() const override { return m_Id; }
    Ad::ADType ADType() const override { return m_ADType; }
    virtual void ADType(Ad::ADType value) { m_ADType = value; }
    const std::string& AdUnitId() const override { return m_AdUnitId; }
    bool IsNpa() const override { return m_IsNpa; }
    void IsNpa(bool value) override { m_IsNpa = value; }
    IAd* NextAd() const override { return m_NextAd; }
    void NextAd(IAd* value) override { m_NextAd = value; }
    Ad::AdState AdState() const override { return m_AdState; }
    void AdState(Ad::AdState value) override { m_AdState = value; }
    Ad::AdState AdLoadState() const override { return m_AdLoadState; }
    void AdLoadState(Ad::AdState value) override { m_AdLoadState = value; }
    bool IsLoaded() const override;
    bool IsLoadedFromAdInstance() const override { return false; }
    const std::string& AdPos() const override { return m_AdPos; }
    bool IsSelfAd() const override;

    // Starts loading; `aStateHandler` gets every later notification.
    void RequestAd(AdStateHandler aStateHandler) override;
    void Show(const std::string& adPos) override;
    void Hide() override;
    virtual void CreateAd();

    AdRequest GetAdRequest() const;
    // A text for an event part: at most 20 characters (a longer one keeps its first 19),
    // with ".", " ", ":", "<" and ">" made "_". None stays none.
    static std::optional<std::string> EventString(const std::optional<std::string>& text);

    bool IsRequestAdComplete() const { return m_IsRequestAdComplete; }

protected:
    // The format's load step.
    virtual void RequestAd() = 0;

    // Runs `step` on the main thread, if the unit still exists then. Any thread: the
    // advertising SDK's callbacks hold the unit only weakly, as it may go meanwhile.
    static void Post(const std::weak_ptr<AdBase>& unit, std::function<void(AdBase&)> step);
    template <class Unit>
    static void PostTo(const std::weak_ptr<AdBase>& unit, std::function<void(Unit&)> step) {
        Post(unit, [step = std::move(step)](AdBase& u) { step(static_cast<Unit&>(u)); });
    }

    // The notification steps (main thread). A log line of none writes nothing; `report`
    // false sends no event.
    void LoadedStep(const std::optional<std::string>& log, bool report = true);
    // `logLine` is the whole line; the error, when there is one, gives the event its code
    // and message.
    void FailedToLoadStep(const std::string& logLine, const std::optional<AdError>& error);
    void OpeningStep(const std::optional<std::string>& log, bool report = true);
    void ImpressionStep(const std::string& log);
    void PaidStep(const std::string& log);
    void ClosedStep(const std::optional<std::string>& log, bool report = true);
    void FailedToShowStep(const std::string& log, const AdError& error);
    // `logAfterEvents`: the line follows the events instead of leading them.
    void RewardStep(const std::string& log, bool logAfterEvents = false);
    // A failed load of a unit that fails on its own rules (no network answer): no log line,
    // "AD_" + the format's first letter + "_FL" and the same + "_" + IdPart().
    void FailedToLoadStep();

    // The format's name in logs and events, and "Id_" + the unit number.
    std::string Format() const;
    std::string IdPart() const;
    void Notify(Ad::AdState state);

private:
    void SendStep(QbSDK::OnAdState step, const std::string& last);
    Routine RequestTimeOut(std::weak_ptr<AdBase> self);

    int32_t m_Id;
    std::string m_AdUnitId;
    bool m_IsNpa;
    IAd* m_NextAd;
    Ad::ADType m_ADType = Ad::ADType::Banner;
    Ad::AdState m_AdState = Ad::AdState::None;
    Ad::AdState m_AdLoadState = Ad::AdState::None;
    std::string m_AdPos = "None";
    AdStateHandler m_AdStateHandler;
    bool m_IsRequestAdComplete = false;
    Coroutine m_RequestTimeOut;
};

}  // namespace QbSDK::Ad
