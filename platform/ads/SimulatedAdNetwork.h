#pragma once
// The advertising network behind the SDK stand-in. It decides every answer — whether a
// load fills, when its answer comes, which error it carries, whether a show fails — from
// its settings and its own seeded random stream, and delivers the answers and the
// notifications of shown ads where its settings say (normally its own worker thread), as
// a real network's SDK calls back on its own thread.
//
// Draws happen on the main thread when the SDK asks (a load, a show), so a run repeats
// from its seed whatever the threads do.
//
// The headless runner sets it up from `rushlane sim --ads fill=F,latency=S,user=...` with
// ConfigureHeadless; tests set whole settings with Configure.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ads/AdCreative.h"
#include "platform/ads/AdError.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdNetworkWorker.h"
#include "platform/ads/AdValue.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/ResponseInfo.h"
#include "platform/math/Random.h"

class AdRequest;

class SimulatedAdNetwork {
public:
    static SimulatedAdNetwork& Get();

    // ---- set-up (main thread) ----
    // Replaces the settings and restarts the random stream from their seed.
    static void Configure(const AdNetworkSettings& settings);
    // Changes the current settings from an option text (see AdNetworkSettings::Apply);
    // returns the message for a bad option and changes nothing then.
    static std::optional<std::string> Configure(const std::string& option);
    // A headless run: the packaged settings with a simulated viewer that watches every ad
    // to the end and lock-step delivery (so the run repeats), then the option on top.
    static std::optional<std::string> ConfigureHeadless(const std::string& option);
    static const AdNetworkSettings& Settings();
    // Back to the packaged settings; every pending answer, the initialisation and the
    // counters are forgotten (tests, a new run).
    static void Reset();

    // ---- what happened (main thread; settled once Idle) ----
    // No answer is pending or running.
    static bool Idle();
    // Shows whose reward the viewer earned (each counts once, however often it is reported).
    static int64_t RewardsEarned();
    static int64_t AdsOpened();
    static int64_t LoadsAnswered();

    // ---- for the ad objects ----
    struct LoadAnswer {
        bool answered = true;         // false: the request hangs for ever
        double delay = 0;             // seconds until the answer
        std::optional<AdError> error; // none: an ad
        AdCreative creative;
        ResponseInfo response;
    };
    // Main thread.
    LoadAnswer AnswerLoad(AdFormat format, const std::string& adUnitId, const AdRequest& request);
    bool DrawShowFailure();
    // Whether an earned reward is reported twice, and how much later the repeat comes.
    std::optional<double> DrawDuplicateReward();
    AdValue DrawPaidValue();
    // Runs `job` where answers run, `delay` seconds of real time from now. Main thread.
    void Deliver(double delay, std::function<void()> job);
    // Completes once, `initDelay` after the first call; later calls are answered at once.
    void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    void CountRewardEarned() { ++rewardsEarned_; }
    void CountAdOpened() { ++adsOpened_; }

    // The engine module's frame hook: hands over what is due, then runs the SDK's
    // main-thread queue.
    void Tick();

private:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork();
    void InstallModule();
    AdError DrawLoadError();

    AdNetworkSettings settings_;
    Random::Stream stream_;
    AdNetworkWorker worker_;
    enum class InitState { None, Pending, Done };
    std::mutex initMutex_;   // the answer completes on the worker while the main thread may ask again
    InitState init_ = InitState::None;
    std::vector<std::function<void(const InitializationStatus&)>> initWaiting_;
    int64_t rewardsEarned_ = 0;
    int64_t adsOpened_ = 0;
    int64_t loadsAnswered_ = 0;
    uint64_t responses_ = 0;
    bool moduleInstalled_ = false;
};
