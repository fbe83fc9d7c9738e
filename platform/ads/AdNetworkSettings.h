#pragma once
// How the simulated advertising network behaves: which unit ids it serves, how often a
// request fills, how long answers take, which errors it answers with, how long start-up
// takes, how long full-screen ads run and — for headless runs — how the simulated viewer
// treats a shown ad. Read from the packaged "Settings/AdNetwork.json"; `rushlane sim --ads`
// changes a few of them. Every random draw comes from the network's own stream seeded with
// `seed`, so a run repeats.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdFormat.h"

// Who answers a shown full-screen ad: a person at the window, or a simulated viewer that
// watches it to the end, skips it part way, or closes it at once.
enum class ViewerBehaviour { Player = 0, Watch = 1, Skip = 2, Close = 3 };
const char* Name(ViewerBehaviour viewer);
std::optional<ViewerBehaviour> ParseViewerBehaviour(const std::string& word);

// Where the network's answers run. Lockstep: on the worker thread, and the frame waits
// until they ran (repeatable runs). Threaded: on the worker thread while the frame goes on
// (as a real SDK does). Inline: on the main thread inside the frame (fast soaks).
enum class AdDelivery { Lockstep = 0, Threaded = 1, Inline = 2 };
const char* Name(AdDelivery delivery);
std::optional<AdDelivery> ParseAdDelivery(const std::string& word);

struct AdNetworkSettings {
    uint64_t seed = 1;
    float fillRate = 1.0f;          // share of valid requests that get an ad
    float latency = 1.0f;           // seconds from a load to its answer
    float latencyJitter = 0.0f;     // the answer comes up to this much earlier or later
    // When a valid request does not fill, the error is drawn by these weights.
    float noFillWeight = 1.0f;
    float networkErrorWeight = 0.0f;
    float internalErrorWeight = 0.0f;
    float noAnswerRate = 0.0f;      // requests that are never answered (a hung connection)
    float showFailRate = 0.0f;      // shows that fail to open
    float duplicateRewardRate = 0.0f;   // earned rewards the network reports twice
    float duplicateRewardDelay = 0.0f;  // the repeat comes this many seconds after the first
    float initDelay = 0.5f;         // seconds until initialisation completes
    ViewerBehaviour viewer = ViewerBehaviour::Player;
    AdDelivery delivery = AdDelivery::Lockstep;
    // Seconds a full-screen ad runs before it can be closed (the rewarded one: before its
    // reward is earned; it can be closed early, forfeiting the reward).
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 15.0f;
    float appOpenSeconds = 3.0f;
    // The unit ids the network serves. The test units serve ads marked as test ads.
    std::map<std::string, AdFormat> units;
    std::map<std::string, AdFormat> testUnits;
    std::vector<std::string> advertisers;

    // The packaged settings, or these defaults where the file says nothing.
    static AdNetworkSettings Load();

    // Changes settings from "key=value" pairs joined by commas: fill=0..1, latency=seconds,
    // jitter=seconds, init=seconds, seed=N, user=watch|skip|close|player. Returns the
    // message for the first bad pair (and changes nothing), or none.
    std::optional<std::string> Apply(const std::string& option);

    std::optional<AdFormat> FormatOf(const std::string& unitId) const;
    bool IsTestUnit(const std::string& unitId) const;
    // The seconds a full-screen ad of this format runs.
    float CountdownSeconds(AdFormat format) const;
};
