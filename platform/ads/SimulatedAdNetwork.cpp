/*
 * Answers ad loads, shows and SDK initialisation from settings and one seeded random stream,
 * through a single shared instance. AnswerLoad and the Draw methods only decide and return; a job
 * runs later once it is passed to Deliver, which gives it a due time and queues it on the worker.
 * Tick, called from the engine module's Input, gives the worker the current time and then flushes
 * the main-thread executor. The first load, delivery or initialisation installs that module.
 * Because the draws share one stream, their number and order shape a run as much as the seed does.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/ads/AdRequest.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace {
constexpr const char* kAdapter = "com.rushlane.ads.SimulatedNetworkAdapter";

class AdNetworkModule : public EngineModule {
public:
    void Input() override { SimulatedAdNetwork::Get().Tick(); }
};

double Now() { return Time::realtimeSinceStartupAsDouble(); }
}  // namespace

SimulatedAdNetwork& SimulatedAdNetwork::Get() {
    // Destroyed at exit, which joins the worker thread: an answer still on its way when
    // the process ends is dropped instead of racing with the teardown.
    static SimulatedAdNetwork network;
    return network;
}

SimulatedAdNetwork::SimulatedAdNetwork() : settings_(AdNetworkSettings::Load()), stream_(settings_.seed) {
    // The answers reach the engine and the SDK stand-in's main-thread queue: made first,
    // they are destroyed after the network, so a batch finishing at exit still finds them.
    Engine::Get();
    MobileAdsEventExecutor::Clear();
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // Before any other member goes: a running batch may still reach them.
    worker_.Stop();
}

void SimulatedAdNetwork::InstallModule() {
    // The flag survives Reset, so a new run does not register the module a second time.
    if (moduleInstalled_) return;
    moduleInstalled_ = true;
    static AdNetworkModule module;
    Engine::Get().AddModule(&module);
}

void SimulatedAdNetwork::Configure(const AdNetworkSettings& settings) {
    SimulatedAdNetwork& n = Get();
    n.settings_ = settings;
    n.stream_ = Random::Stream(settings.seed);
}

std::optional<std::string> SimulatedAdNetwork::Configure(const std::string& option) {
    // Works on a copy, so a rejected option leaves the live settings alone. An accepted one goes
    // through Configure, which restarts the random stream even when the seed stays the same.
    AdNetworkSettings s = Get().settings_;
    if (auto error = s.Apply(option)) return error;
    Configure(s);
    return std::nullopt;
}

std::optional<std::string> SimulatedAdNetwork::ConfigureHeadless(const std::string& option) {
    AdNetworkSettings s = AdNetworkSettings::Load();
    s.viewer = ViewerBehaviour::Watch;
    s.delivery = AdDelivery::Lockstep;   // a run repeats from its seed
    // Applied last, so the option can still override the viewer and delivery chosen above.
    if (auto error = s.Apply(option)) return error;
    Configure(s);
    return std::nullopt;
}

const AdNetworkSettings& SimulatedAdNetwork::Settings() { return Get().settings_; }

void SimulatedAdNetwork::Reset() {
    SimulatedAdNetwork& n = Get();
    // Pending jobs go before the initialisation state is cleared: an initialisation job that ran
    // afterwards would set the state back to Done. Callbacks still waiting are dropped without
    // being called.
    n.worker_.Clear();
    MobileAdsEventExecutor::Clear();
    Configure(AdNetworkSettings::Load());
    {
        std::lock_guard lock(n.initMutex_);
        n.init_ = InitState::None;
        n.initWaiting_.clear();
    }
    n.rewardsEarned_ = n.adsOpened_ = n.loadsAnswered_ = 0;
    n.responses_ = 0;
}

bool SimulatedAdNetwork::Idle() { return Get().worker_.Idle(); }
int64_t SimulatedAdNetwork::RewardsEarned() { return Get().rewardsEarned_; }
int64_t SimulatedAdNetwork::AdsOpened() { return Get().adsOpened_; }
int64_t SimulatedAdNetwork::LoadsAnswered() { return Get().loadsAnswered_; }

// Picks an error in proportion to the three weights by finding the band a single draw falls in.
// With weights 6, 3 and 1 the total is 10: a draw of 4 gives NoFill, 7 gives NetworkError (below 6
// + 3) and 9.5 gives InternalError. If the weights add up to nothing, the result is NoFill and no
// draw is used.
AdError SimulatedAdNetwork::DrawLoadError() {
    float total = settings_.noFillWeight + settings_.networkErrorWeight + settings_.internalErrorWeight;
    float r = total > 0 ? stream_.Range(0.0f, total) : 0.0f;
    if (total <= 0 || r < settings_.noFillWeight) return AdError(AdErrorCode::NoFill, "No ad to show.");
    if (r < settings_.noFillWeight + settings_.networkErrorWeight)
        return AdError(AdErrorCode::NetworkError, "Network error: the request timed out.");
    return AdError(AdErrorCode::InternalError, "Internal error.");
}

SimulatedAdNetwork::LoadAnswer SimulatedAdNetwork::AnswerLoad(AdFormat format, const std::string& adUnitId,
                                                              const AdRequest&) {
    InstallModule();
    LoadAnswer a;
    // Without jitter no number is drawn, so turning jitter on shifts every later draw of the run.
    // The sum is floored at zero: latency 0.5 with a jitter of -0.7 gives a delay of 0, not -0.2.
    float jitter = settings_.latencyJitter > 0 ? stream_.Range(-settings_.latencyJitter, settings_.latencyJitter) : 0.0f;
    a.delay = std::max(0.0f, settings_.latency + jitter);
    a.response = ResponseInfo("sim-" + std::to_string(++responses_), kAdapter);
    std::optional<AdFormat> served = settings_.FormatOf(adUnitId);
    if (!served || *served != format) {
        // Refused before any auction: always answered, whatever the fill.
        a.error = AdError(AdErrorCode::InvalidRequest, "Invalid request: unknown ad unit id " + adUnitId + ".");
        ++loadsAnswered_;
        return a;
    }
    // A request that hangs is not counted as answered. The rate is tested first, so a rate of zero
    // uses no draw.
    if (settings_.noAnswerRate > 0 && stream_.value() < settings_.noAnswerRate) {
        a.answered = false;
        return a;
    }
    ++loadsAnswered_;
    // The draw comes before the fill-rate test, so it is used up even at a rate of 1. The second
    // test makes such a rate fill whatever number was drawn.
    if (stream_.value() < settings_.fillRate || settings_.fillRate >= 1.0f)
        a.creative = AdCreative::Draw(stream_, settings_.advertisers, settings_.IsTestUnit(adUnitId));
    else
        a.error = DrawLoadError();
    return a;
}

bool SimulatedAdNetwork::DrawShowFailure() { return settings_.showFailRate > 0 && stream_.value() < settings_.showFailRate; }

std::optional<double> SimulatedAdNetwork::DrawDuplicateReward() {
    // Returns the delay of the repeat, or nothing when the reward is reported once. A rate of zero
    // leaves the stream untouched.
    if (settings_.duplicateRewardRate <= 0 || stream_.value() >= settings_.duplicateRewardRate) return std::nullopt;
    return settings_.duplicateRewardDelay;
}

AdValue SimulatedAdNetwork::DrawPaidValue() {
    AdValue v;
    v.Value = 1000 + stream_.Range(0, 40000);
    return v;
}

void SimulatedAdNetwork::Deliver(double delay, std::function<void()> job) {
    InstallModule();
    worker_.Schedule(Now() + std::max(0.0, delay), std::move(job));
}

// Collects the callbacks of all calls made before the first answer and completes them with one
// job. Two early calls give one scheduled job and two entries in initWaiting_; a call after that
// job has run finds Done and gets a delivery of its own.
void SimulatedAdNetwork::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    InstallModule();
    auto complete = [](std::function<void(const InitializationStatus&)> cb) {
        InitializationStatus status;
        status.Add(kAdapter, AdapterStatus{AdapterStatus::State::Ready, "Ready", 0});
        if (cb) cb(status);
    };
    {
        std::lock_guard lock(initMutex_);
        switch (init_) {
            case InitState::Done: break;
            case InitState::Pending: initWaiting_.push_back(std::move(onInitialized)); return;
            case InitState::None:
                init_ = InitState::Pending;
                initWaiting_.push_back(std::move(onInitialized));
                // initMutex_ is still held here and the job locks it too, so this relies on
                // Deliver not running the job on the spot.
                Deliver(settings_.initDelay, [this, complete] {
                    std::vector<std::function<void(const InitializationStatus&)>> waiting;
                    {
                        std::lock_guard lock(initMutex_);
                        // The list is taken out under the lock but called after its release, so a
                        // callback may call Initialize again without deadlocking.
                        waiting.swap(initWaiting_);
                        init_ = InitState::Done;
                    }
                    for (auto& cb : waiting) complete(cb);
                });
                return;
        }
    }
    // Reached only from Done. The branches that move onInitialized away have returned, so it is
    // still intact here.
    Deliver(0, [complete, onInitialized] { complete(onInitialized); });
}

void SimulatedAdNetwork::Tick() {
    worker_.Tick(Now(), settings_.delivery);
    // Flushed after the worker's tick, so whatever that tick put in the queue runs in the same
    // frame.
    MobileAdsEventExecutor::Flush();
}
