/*
 * Reads the runner's tab-separated lines into runs, sums them by car and mode, and sets shop
 * prices against what a car earns. Coins are worked out by Earned through the game's own game-over
 * sums, not taken from the printed total, so a run stopped at its limit counts as well. The
 * averages, the CSV and the prices all rest on that one method. Lines that cannot be read become
 * messages, and the rest carry on.
 */
#include "tools/balance/BalanceRuns.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "progress/CoinDiamond.h"
#include "progress/GameDataGet.h"
#include "progress/ModeType.h"
#include "progress/UnLockType.h"
#include "screens/run/OverArgs.h"

namespace {
// An empty field in the middle is kept, but one after a final separator is not: "a", tab, "b", tab
// gives two parts. A line whose last field is empty therefore fails the count of six.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Gives a run, or nothing with the reason in `why`. The first fault found is the one reported.
std::optional<BalanceRun> ParseLine(const std::string& line, std::string& why) {
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 6) {
        why = "expected 6 tab-separated fields";
        return std::nullopt;
    }
    BalanceRun r;
    // The number readers throw both on text that is no number and on one out of range; either way
    // the line is refused and the reading goes on.
    try {
        r.car = std::stoi(f[0]);
        r.map = std::stoi(f[1]);
        r.mode = f[2];
        r.seed = std::stoull(f[3]);
        r.limitS = std::stod(f[4]);
    } catch (const std::exception&) {
        why = "bad car, map, seed or seconds";
        return std::nullopt;
    }
    // With exceptions turned off, text that is not JSON comes back as a discarded value. A
    // runner's plain error message thus ends up as "no figures".
    const nlohmann::json j = nlohmann::json::parse(f[5], nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("coins_total") || !j.contains("crashed")) {
        why = "the run printed no figures";
        return std::nullopt;
    }
    // A figure missing from the object counts as 0.
    r.coins = j.value("coins_total", 0);
    r.miss = j.value("miss", 0);
    r.score = j.value("score", 0);
    r.distanceKm = j.value("distance_km", 0.0);
    r.highSpeedS = j.value("high_speed_s", 0.0);
    r.wrongWayS = j.value("wrong_way_s", 0.0);
    r.crashed = j.value("crashed", false);
    if (r.crashed) r.crashS = j["crash_time_s"].is_number() ? j["crash_time_s"].get<double>() : r.limitS;
    // Refused here because Earned would otherwise return 0 for the unknown mode and quietly pull
    // the averages down.
    if (!ParseModeType(r.mode)) {
        why = "unknown mode '" + r.mode + "'";
        return std::nullopt;
    }
    return r;
}
}  // namespace

// For a crashed run the result should equal the credited `coins`. For one still going it is what a
// game over at that moment would pay: a score of 1000 and 2 km give 10 + 200 = 210.
int32_t BalanceRun::Earned() const {
    const std::optional<::ModeType> m = ParseModeType(mode);
    if (!m || *m == ::ModeType::No) return 0;
    return OverArgs(*m, score, static_cast<float>(distanceKm), miss, static_cast<float>(highSpeedS),
                    static_cast<float>(wrongWayS))
        .totalCoins;
}

// Messages are added to `errors` without clearing it, and runs keep the order of the text.
std::vector<BalanceRun> ParseBalanceRuns(const std::string& text, std::vector<std::string>& errors) {
    std::vector<BalanceRun> runs;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Blank lines are passed over, including one holding only a carriage return, but the loop
        // has counted them, so the numbers in messages match the text.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string why;
        if (auto r = ParseLine(line, why))
            runs.push_back(*r);
        else
            errors.push_back("line " + std::to_string(number) + ": " + why);
    }
    return runs;
}

std::map<BalanceKey, BalanceCell> Aggregate(const std::vector<BalanceRun>& runs) {
    struct Sums {
        int runs = 0, crashes = 0;
        double coins = 0, seconds = 0, passes = 0, minutes = 0;
    };
    std::map<BalanceKey, Sums> sums;
    for (const BalanceRun& r : runs) {
        // The first run of a pair creates its sums, all starting from zero.
        Sums& s = sums[{r.car, r.mode}];
        ++s.runs;
        s.crashes += r.crashed ? 1 : 0;
        s.coins += r.Earned();
        s.passes += r.miss;
        s.minutes += r.Minutes();
        // A run that did not crash counts its whole limit, so the mean is a lower bound on the
        // true time to crash: 30 s and an unfinished 60 s give 45.
        s.seconds += r.crashed ? r.crashS : r.limitS;
    }
    std::map<BalanceKey, BalanceCell> cells;
    for (const auto& [key, s] : sums) {
        BalanceCell& c = cells[key];
        c.runs = s.runs;
        c.crashes = s.crashes;
        // No division by zero can happen here, since a key exists only once a run has been counted
        // under it.
        c.coinsPerRun = s.coins / s.runs;
        c.meanCrashS = s.seconds / s.runs;
        // Rates divide the summed coins by the summed minutes, so long runs weigh more. 335 coins
        // in half a minute and 210 in one give 545 / 1.5, about 363, not the 440 that averaging
        // the two rates would give. With no time driven, the rates are not set.
        if (s.minutes > 0) {
            c.coinsPerMinute = s.coins / s.minutes;
            c.passesPerMinute = s.passes / s.minutes;
        }
    }
    return cells;
}

// Takes a copy, so sorting leaves the caller's order alone. The same runs gathered in another
// order give the same table, as long as car, map, mode and seed tell them apart.
std::string RunsCsv(std::vector<BalanceRun> runs) {
    std::sort(runs.begin(), runs.end(), [](const BalanceRun& a, const BalanceRun& b) {
        return std::tie(a.car, a.map, a.mode, a.seed) < std::tie(b.car, b.map, b.mode, b.seed);
    });
    std::ostringstream out;
    out << "car,map,mode,seed,limit_s,crashed,crash_time_s,coins_credited,coins_earned,miss,score,distance_km,"
           "high_speed_s,wrong_way_s\n";
    // The crash time is left empty for a run that did not crash, so it cannot be mistaken for a
    // crash at 0. The credited and earned columns stand side by side for comparison.
    for (const BalanceRun& r : runs)
        out << r.car << ',' << r.map << ',' << r.mode << ',' << r.seed << ',' << r.limitS << ','
            << (r.crashed ? 1 : 0) << ',' << (r.crashed ? std::to_string(r.crashS) : "") << ',' << r.coins << ','
            << r.Earned() << ',' << r.miss << ',' << r.score << ',' << r.distanceKm << ',' << r.highSpeedS << ','
            << r.wrongWayS << '\n';
    return out.str();
}

// Averages over all maps and paying modes together. A result of 0 means either no paying run or
// runs that earned nothing, and Priced treats both as unable to pay.
double CoinsPerRun(const std::vector<BalanceRun>& runs, int car) {
    double coins = 0;
    int paying = 0;
    for (const BalanceRun& r : runs)
        if (r.car == car && r.mode != "No") {
            coins += r.Earned();
            ++paying;
        }
    return paying > 0 ? coins / paying : 0;
}

namespace {
// Settles the text and the number of runs for one item. Ads keep neither coins nor runs, because
// they are watched and not earned.
PriceLine Priced(std::string what, UnLockType kind, float price, int earner, double perRun) {
    PriceLine line;
    line.what = std::move(what);
    line.earner = earner;
    const int32_t amount = static_cast<int32_t>(price);
    if (kind == UnLockType::Ads) {
        line.price = std::to_string(amount) + " ads";
        return line;
    }
    line.coins = amount;
    line.price = amount == 0 ? "open" : std::to_string(amount) + " coins";
    // An open item needs 0 runs, while a price with no income behind it leaves `runs` empty.
    // Otherwise the count is rounded up: 500 coins at 200 a run is 3 runs.
    if (amount == 0)
        line.runs = 0;
    else if (perRun > 0)
        line.runs = static_cast<int>(std::ceil(amount / perRun));
    return line;
}
}  // namespace

std::vector<PriceLine> PriceLines(const std::vector<BalanceRun>& runs) {
    GameDataGet data;
    std::vector<PriceLine> lines;
    const int starter = 0;
    const double starterPerRun = CoinsPerRun(runs, starter);
    // Cars are numbered from 0 without gaps, and the first one with no entries ends the list. A
    // gap would hide the cars after it.
    for (int car = 0;; ++car) {
        // The number of entries is also used as the top upgrade level for each of the four
        // statistics.
        const int32_t levels = static_cast<int32_t>(data.GetCarInfos(car).size());
        if (levels == 0) break;
        const CarData unlock = data.GetCarInfoCoinOrDiaAndPrice(car);
        lines.push_back(Priced("Car " + std::to_string(car), unlock.unLockType, unlock.price, starter, starterPerRun));
        // Every statistic from level 0 to the top, as the garage sells them (coin steps only).
        int32_t upgrades = 0;
        // The four getters share one signature, so the loop calls them through member pointers,
        // asking for levels 1 up to and including `levels`.
        for (auto step : {&GameDataGet::GetCarInfoSpeed, &GameDataGet::GetCarInfoAcc, &GameDataGet::GetCarInfoBrake,
                          &GameDataGet::GetCarInfoNos})
            for (int32_t level = 1; level <= levels; ++level) {
                const CarUpData up = (data.*step)(car, level);
                if (up.coinDiamond == CoinDiamond::Coin) upgrades += up.price;
            }
        // Set against the car's own income, not the starter's, since each car is taken to earn its
        // own upgrades.
        lines.push_back(Priced("Car " + std::to_string(car) + " upgrades", UnLockType::Coin,
                               static_cast<float>(upgrades), car, CoinsPerRun(runs, car)));
    }
    // Without a loaded map set there are simply no map lines.
    const size_t maps = data.mapInfoSet ? data.mapInfoSet->MapInfoConfigs.size() : 0;
    for (size_t map = 0; map < maps; ++map) {
        const MapData unlock = data.GetMapInfoCoinOrDiaAndPrice(static_cast<int32_t>(map));
        lines.push_back(Priced("Map " + std::to_string(map), unlock.unLockType, unlock.price, starter, starterPerRun));
    }
    return lines;
}
