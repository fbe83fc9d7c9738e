// The simulated network's answers: repeatable from the seed, shaped by fill, latency and
// error mix, refused for unit ids it does not serve, and delivered when due where the
// delivery mode says.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ads/AdNetworkWorker.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/core/Time.h"
#include "tests/platform/ads/NetworkTest.h"
#include "tests/platform/web/Pump.h"

namespace {

class SimulatedNetworkTest : public NetworkTest {
protected:
    // An answer reduced to plain values, so that whole sequences can be compared with one equality
    // check.
    struct Answer {
        bool answered;
        double delay;
        int code;   // -1: filled
        std::string advertiser;
        bool operator==(const Answer&) const = default;
    };
    // Asks the network for n answers directly. Nothing is scheduled or delivered, so no time has
    // to pass.
    std::vector<Answer> Draw(int n, const std::string& unit = "rushlane-interstitial-1",
                             AdFormat format = AdFormat::Interstitial) {
        std::vector<Answer> out;
        for (int i = 0; i < n; ++i) {
            auto a = SimulatedAdNetwork::Get().AnswerLoad(format, unit, AdRequest());
            // An error leaves the advertiser empty, so that refused answers are compared by their
            // code, timing and answered flag alone.
            out.push_back({a.answered, a.delay, a.error ? a.error->GetCode() : -1, a.error ? "" : a.creative.advertiser});
        }
        return out;
    }
};

TEST_F(SimulatedNetworkTest, TheSameSeedGivesTheSameAnswers) {
    Use([](AdNetworkSettings& s) {
        s.fillRate = 0.5f;
        s.latencyJitter = 0.5f;
        s.networkErrorWeight = 1;
        s.noAnswerRate = 0.1f;
    });
    auto first = Draw(200);
    // Configuring again restarts the random sequence. Without it the second draw would carry on
    // from answer 201 and differ from the first.
    Use([](AdNetworkSettings& s) {
        s.fillRate = 0.5f;
        s.latencyJitter = 0.5f;
        s.networkErrorWeight = 1;
        s.noAnswerRate = 0.1f;
    });
    EXPECT_EQ(Draw(200), first);
    Use([](AdNetworkSettings& s) {
        // Only the seed differs from the base value of 11. Over 200 answers, two seeds agreeing
        // throughout by chance is out of the question.
        s.seed = 12;
        s.fillRate = 0.5f;
        s.latencyJitter = 0.5f;
        s.networkErrorWeight = 1;
        s.noAnswerRate = 0.1f;
    });
    EXPECT_NE(Draw(200), first);
}

TEST_F(SimulatedNetworkTest, FillRateErrorMixAndJitterShapeTheAnswers) {
    Use([](AdNetworkSettings& s) {
        s.fillRate = 0.3f;
        s.latency = 2;
        s.latencyJitter = 0.5f;
        s.noFillWeight = 0;
        s.networkErrorWeight = 1;   // every unfilled request is a network error
    });
    auto answers = Draw(2000);
    int filled = 0;
    for (const Answer& a : answers) {
        EXPECT_TRUE(a.answered);
        // A latency of 2 with a jitter of 0.5 gives delays from 1.5 to 2.5 seconds.
        EXPECT_GE(a.delay, 1.5);
        EXPECT_LE(a.delay, 2.5);
        if (a.code == -1) ++filled;
        else EXPECT_EQ(a.code, static_cast<int>(AdErrorCode::NetworkError));
    }
    // 2000 requests at a fill rate of 0.3 give 600 on average with a standard deviation of about
    // 20, so a margin of 90 leaves ample room for chance.
    EXPECT_NEAR(filled, 600, 90);
}

TEST_F(SimulatedNetworkTest, UnitIdsTheNetworkDoesNotServeAreInvalidRequestsWhateverTheFill) {
    // With this rate every served request goes unanswered, so an answer below can only come from
    // the check of the unit id, which therefore takes precedence.
    Use([](AdNetworkSettings& s) { s.noAnswerRate = 1; });
    // The first id is unknown; the second is a real unit asked for in the wrong format. Both must
    // be refused alike.
    for (auto [unit, format] : {std::pair{"somebody-elses-unit", AdFormat::Interstitial},
                                std::pair{"rushlane-rewarded-1", AdFormat::Interstitial}}) {
        auto a = SimulatedAdNetwork::Get().AnswerLoad(format, unit, AdRequest());
        ASSERT_TRUE(a.error) << unit;
        EXPECT_TRUE(a.answered);
        EXPECT_EQ(a.error->GetCode(), static_cast<int>(AdErrorCode::InvalidRequest));
    }
    // The same unit in its right format passes the check and then falls under the no-answer rate.
    EXPECT_FALSE(SimulatedAdNetwork::Get().AnswerLoad(AdFormat::Rewarded, "rushlane-rewarded-1", AdRequest()).answered);
}

TEST_F(SimulatedNetworkTest, TestUnitsServeAdsMarkedAsTestAds) {
    auto test = SimulatedAdNetwork::Get().AnswerLoad(AdFormat::Interstitial, "rushlane-test-interstitial", AdRequest());
    auto release = SimulatedAdNetwork::Get().AnswerLoad(AdFormat::Interstitial, "rushlane-interstitial-1", AdRequest());
    EXPECT_TRUE(test.creative.isTest);
    EXPECT_FALSE(release.creative.isTest);
}

struct DeliveryCase {
    AdDelivery delivery;
    bool onWorker;
};

class DeliveryTest : public SimulatedNetworkTest, public ::testing::WithParamInterface<DeliveryCase> {};

// Runs a load in each delivery mode and records which thread answers and which one runs the action
// handed to the executor.
TEST_P(DeliveryTest, AnAnswerArrivesWhenDueOnTheModesThreadAndReachesTheMainThreadThroughTheExecutor) {
    Use([](AdNetworkSettings& s) { s.delivery = GetParam().delivery; });
    std::atomic<int> answered{0};
    // A plain variable is enough for the answering thread: it is written before the atomic counter
    // goes up and read only after the counter was seen at 1.
    std::thread::id answerThread, executorThread;
    InterstitialAd::Load("rushlane-interstitial-1", AdRequest(), [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
        answerThread = std::this_thread::get_id();
        ASSERT_TRUE(ad);
        MobileAdsEventExecutor::ExecuteInUpdate([&] { executorThread = std::this_thread::get_id(); });
        ++answered;
    });
    // Stops just short of the one-second latency, to catch an answer that comes early.
    Run(0.95);
    EXPECT_EQ(answered.load(), 0);
    // In threaded mode the answer may come at any moment after it is due, so the test pumps until
    // it is there. Waiting for the network to be idle as well means the callback has finished, not
    // just counted.
    ASSERT_TRUE(PumpUntil(driver, [&] { return answered.load() == 1 && SimulatedAdNetwork::Idle(); }));
    EXPECT_EQ(answerThread != std::this_thread::get_id(), GetParam().onWorker);
    // A default thread id stands for no thread, so this waits until the executor has run the
    // action.
    ASSERT_TRUE(PumpUntil(driver, [&] { return executorThread != std::thread::id(); }));
    EXPECT_EQ(executorThread, std::this_thread::get_id());
    EXPECT_GE(Time::realtimeSinceStartupAsDouble(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, DeliveryTest,
                         ::testing::Values(DeliveryCase{AdDelivery::Lockstep, true}, DeliveryCase{AdDelivery::Threaded, true},
                                           DeliveryCase{AdDelivery::Inline, false}));

TEST_F(SimulatedNetworkTest, AnswersDueTogetherRunInTheOrderTheyWereAskedFor) {
    std::vector<int> order;
    // Even numbers are due at 0.25 s and odd ones at 0.5 s, so 0, 2 and 4 come first, then 1 and
    // 3, each group in the order of asking.
    for (int i = 0; i < 5; ++i) SimulatedAdNetwork::Get().Deliver(i % 2 ? 0.5 : 0.25, [&order, i] { order.push_back(i); });
    Run(1);
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 1, 3}));
}

TEST_F(SimulatedNetworkTest, InitialisationCompletesOnceAfterItsDelayAndLaterCallsAreAnsweredAtOnce) {
    std::vector<std::thread::id> threads;
    MobileAds::Initialize([&](const InitializationStatus& status) {
        EXPECT_FALSE(status.getAdapterStatusMap().empty());
        threads.push_back(std::this_thread::get_id());
    });
    // A call made while the first is still pending waits for the same completion: neither has run
    // after 0.4 s, and both have after 0.6 s.
    MobileAds::Initialize([&](const InitializationStatus&) { threads.push_back(std::this_thread::get_id()); });
    Run(0.4);
    EXPECT_TRUE(threads.empty());
    Run(0.2);
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    MobileAds::Initialize([&](const InitializationStatus&) { threads.push_back(std::this_thread::get_id()); });
    // Two steps are enough now, as the delay is not served a second time.
    driver.Step(2);
    EXPECT_EQ(threads.size(), 3u);
}

TEST_F(SimulatedNetworkTest, AResetForgetsPendingAnswers) {
    int answered = 0;
    SimulatedAdNetwork::Get().Deliver(0.5, [&] { ++answered; });
    SimulatedAdNetwork::Reset();
    // The reset drops the settings too, so they are configured again before time moves on past the
    // 0.5 s when the answer was due.
    SimulatedAdNetwork::Configure(Base());
    Run(1);
    EXPECT_EQ(answered, 0);
    EXPECT_TRUE(SimulatedAdNetwork::Idle());
}

// The worker's thread is joined when the worker goes (at exit, for the network's): a batch
// already running finishes first, so no answer outlives what it reaches, and what was not
// handed over yet never runs.
TEST(AdNetworkWorkerTest, GoingAwayWaitsForTheRunningBatchAndDropsWhatIsNotHandedOver) {
    std::atomic<bool> started{false}, finished{false};
    std::atomic<int> late{0};
    {
        // The worker lives in its own scope so that its destructor has finished before the checks
        // below.
        AdNetworkWorker worker;
        worker.Schedule(1, [&] {
            started = true;
            // Keeps the batch busy while the worker is being destroyed, so a destructor that did
            // not wait would leave finished false.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        });
        worker.Schedule(5, [&] { ++late; });
        // Hands over what is due by 1 and leaves the action due at 5. The loop after it waits
        // until the batch has really begun, since only a running batch is guaranteed to finish.
        worker.Tick(1, AdDelivery::Threaded);
        while (!started) std::this_thread::yield();
        worker.Schedule(1, [&] { ++late; });   // due, but the next tick never comes
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(late.load(), 0);
}

}  // namespace
