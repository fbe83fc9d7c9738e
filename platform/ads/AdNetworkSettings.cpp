/*
 * Turns the packaged JSON and "key=value" options into the numbers, choices and unit maps the
 * simulated network runs on. Load starts from the member defaults and hands each current value to
 * its own read as the fallback, so a bad entry costs only that setting. Apply changes an existing
 * object and is strict instead: the first bad pair ends it with a message. The remaining look-ups
 * answer from the stored fields alone.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/SettingsJson.h"

const char* Name(ViewerBehaviour viewer) {
    switch (viewer) {
        case ViewerBehaviour::Player: return "player";
        case ViewerBehaviour::Watch: return "watch";
        case ViewerBehaviour::Skip: return "skip";
        case ViewerBehaviour::Close: return "close";
    }
    return "";
}

// Compares against Name, so each word is spelled in one place; the match is exact and
// case-sensitive. A new enumerator must join this list as well as the switch.
std::optional<ViewerBehaviour> ParseViewerBehaviour(const std::string& word) {
    for (ViewerBehaviour v : {ViewerBehaviour::Player, ViewerBehaviour::Watch, ViewerBehaviour::Skip, ViewerBehaviour::Close})
        if (word == Name(v)) return v;
    return std::nullopt;
}

const char* Name(AdDelivery delivery) {
    switch (delivery) {
        case AdDelivery::Lockstep: return "lockstep";
        case AdDelivery::Threaded: return "threaded";
        case AdDelivery::Inline: return "inline";
    }
    return "";
}

std::optional<AdDelivery> ParseAdDelivery(const std::string& word) {
    for (AdDelivery d : {AdDelivery::Lockstep, AdDelivery::Threaded, AdDelivery::Inline})
        if (word == Name(d)) return d;
    return std::nullopt;
}

namespace {
using nlohmann::json;

// Read as a double so the range is checked before narrowing: 1e39 does not fit a float and gives
// the fallback, as does -1.
float NonNegative(const json& j, const char* key, float fallback) {
    auto v = SettingsJson::Value(j, key, static_cast<double>(fallback), "Settings/AdNetwork");
    return std::isfinite(v) && v >= 0 && v <= std::numeric_limits<float>::max() ? static_cast<float>(v) : fallback;
}

// A share above 1 is replaced, not clamped: 1.5 with a fallback of 0 gives 0.
float Share(const json& j, const char* key, float fallback) {
    float v = NonNegative(j, key, fallback);
    return v > 1 ? fallback : v;
}

void ReadUnits(const json& j, const char* key, std::map<std::string, AdFormat>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    // An object replaces the whole map, even when it is empty; a missing or differently typed
    // entry leaves the map as it was.
    out.clear();
    // Written as format → unit id for the test units and unit id → format for the others;
    // either way round is accepted.
    for (auto& [k, v] : it->items()) {
        if (!v.is_string()) continue;
        // The key is tried as a format first. "banner": "id-1" and "id-1": "banner" both store
        // id-1 as Banner; if an id comes up twice, the later entry wins.
        if (auto f = ParseAdFormat(k)) out[v.get<std::string>()] = *f;
        else if (auto g = ParseAdFormat(v.get<std::string>())) out[k] = *g;
        else Debug::LogWarning("AdNetwork: unknown format in " + std::string(key) + ": " + k);
    }
}

// The whole text must be used up, so "0.5s" and "" are refused. The finite check is needed because
// from_chars also accepts "inf" and "nan".
std::optional<float> Number(const std::string& text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

AdNetworkSettings AdNetworkSettings::Load() {
    AdNetworkSettings s;
    auto doc = Resources::LoadJson("Settings/AdNetwork");
    if (!doc || !doc->is_object()) {
        Debug::LogWarning("AdNetwork: Settings/AdNetwork.json is missing or not an object");
        return s;
    }
    const json& j = *doc;
    s.seed = SettingsJson::Value(j, "seed", s.seed, "Settings/AdNetwork");
    s.fillRate = Share(j, "fillRate", s.fillRate);
    s.latency = NonNegative(j, "latency", s.latency);
    s.latencyJitter = NonNegative(j, "latencyJitter", s.latencyJitter);
    if (auto it = j.find("errors"); it != j.end() && it->is_object()) {
        s.noFillWeight = NonNegative(*it, "noFill", s.noFillWeight);
        s.networkErrorWeight = NonNegative(*it, "networkError", s.networkErrorWeight);
        s.internalErrorWeight = NonNegative(*it, "internalError", s.internalErrorWeight);
    }
    s.noAnswerRate = Share(j, "noAnswerRate", s.noAnswerRate);
    s.showFailRate = Share(j, "showFailRate", s.showFailRate);
    s.duplicateRewardRate = Share(j, "duplicateRewardRate", s.duplicateRewardRate);
    s.duplicateRewardDelay = NonNegative(j, "duplicateRewardDelay", s.duplicateRewardDelay);
    s.initDelay = NonNegative(j, "initDelay", s.initDelay);
    // An unknown word leaves the default viewer in place without a warning here.
    if (auto* it = SettingsJson::Find(j, "viewer", SettingsJson::Kind::Text, "Settings/AdNetwork"))
        if (auto v = ParseViewerBehaviour(it->get<std::string>())) s.viewer = *v;
    if (auto* it = SettingsJson::Find(j, "delivery", SettingsJson::Kind::Text, "Settings/AdNetwork"))
        if (auto d = ParseAdDelivery(it->get<std::string>())) s.delivery = *d;
    if (auto it = j.find("countdown"); it != j.end() && it->is_object()) {
        s.interstitialSeconds = NonNegative(*it, "interstitial", s.interstitialSeconds);
        s.rewardedSeconds = NonNegative(*it, "rewarded", s.rewardedSeconds);
        s.appOpenSeconds = NonNegative(*it, "appOpen", s.appOpenSeconds);
    }
    ReadUnits(j, "units", s.units);
    ReadUnits(j, "testUnits", s.testUnits);
    if (auto it = j.find("advertisers"); it != j.end() && it->is_array()) {
        // An array replaces the list and entries that are not strings are skipped, so the result
        // can be empty.
        s.advertisers.clear();
        for (auto& a : *it)
            if (a.is_string()) s.advertisers.push_back(a.get<std::string>());
    }
    return s;
}

std::optional<std::string> AdNetworkSettings::Apply(const std::string& option) {
    // All changes go to this copy, so "fill=0.5,seed=x" reports the seed and leaves the fill rate
    // untouched. Pairs apply from left to right, and a repeated key keeps its last value.
    AdNetworkSettings changed = *this;
    size_t start = 0;
    while (start <= option.size()) {
        size_t comma = option.find(',', start);
        std::string pair = option.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Size + 1 marks the end, since a start equal to size is still a valid, empty pair.
        // "fill=1," has size 7: after the comma start is 7, the empty pair is skipped, and start
        // becomes 8.
        start = comma == std::string::npos ? option.size() + 1 : comma + 1;
        if (pair.empty()) continue;
        size_t eq = pair.find('=');
        if (eq == std::string::npos) return "--ads: expected key=value, got '" + pair + "'";
        std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
        if (key == "user") {
            auto v = ParseViewerBehaviour(value);
            if (!v) return "--ads: user must be watch, skip, close or player, got '" + value + "'";
            changed.viewer = *v;
            continue;
        }
        if (key == "seed") {
            // Parsed as an integer because a float cannot hold every whole number above 16777216;
            // a minus sign or a fraction is refused.
            uint64_t seed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (ec != std::errc() || end != value.data() + value.size() || value.empty())
                return "--ads: seed must be a whole number, got '" + value + "'";
            changed.seed = seed;
            continue;
        }
        // Every key other than user and seed takes a number, which is checked before the key
        // itself: "foo=bar" reports the number, "foo=1" the unknown setting.
        auto n = Number(value);
        if (!n) return "--ads: " + key + " needs a number, got '" + value + "'";
        if (key == "fill") {
            if (*n < 0 || *n > 1) return "--ads: fill must lie in 0..1, got '" + value + "'";
            changed.fillRate = *n;
        } else if (key == "latency" || key == "jitter" || key == "init") {
            if (*n < 0) return "--ads: " + key + " must not be negative, got '" + value + "'";
            (key == "latency" ? changed.latency : key == "jitter" ? changed.latencyJitter : changed.initDelay) = *n;
        } else {
            return "--ads: unknown setting '" + key + "'";
        }
    }
    *this = changed;
    return std::nullopt;
}

std::optional<AdFormat> AdNetworkSettings::FormatOf(const std::string& unitId) const {
    // An id listed in both maps takes its format from `units`, while IsTestUnit still reports it
    // as a test unit.
    if (auto it = units.find(unitId); it != units.end()) return it->second;
    if (auto it = testUnits.find(unitId); it != testUnits.end()) return it->second;
    return std::nullopt;
}

bool AdNetworkSettings::IsTestUnit(const std::string& unitId) const { return testUnits.count(unitId) > 0; }

float AdNetworkSettings::CountdownSeconds(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return interstitialSeconds;
        case AdFormat::Rewarded: return rewardedSeconds;
        case AdFormat::AppOpen: return appOpenSeconds;
        case AdFormat::Banner: return 0;
    }
    return 0;
}
