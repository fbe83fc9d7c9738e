#pragma once
// The balance sweep's figures: one line per headless run (which car, map, mode and seed,
// how long it was let run, and the runner's JSON), gathered into figures per car and
// mode, and what the shipped prices cost in runs of a player's earnings.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct BalanceRun {
    int car = 0, map = 0;
    std::string mode;
    uint64_t seed = 0;
    double limitS = 0;      // the run's time limit (seconds after the countdown)
    int32_t coins = 0;      // coins the run credited (at a crash; the profile starts empty)
    int32_t miss = 0;       // close passes
    int32_t score = 0;
    double distanceKm = 0;
    double highSpeedS = 0, wrongWayS = 0;
    bool crashed = false;
    double crashS = 0;      // when it crashed (crashed runs)
    // Minutes of driving: to the crash, else the whole limit.
    double Minutes() const { return (crashed ? crashS : limitS) / 60.0; }
    // The coins of the run's game-over record: what it credited if it crashed, what it
    // would have credited had it ended at the limit otherwise. Mode No never ends in a
    // game over and earns none.
    int32_t Earned() const;
};

// Reads "car<TAB>map<TAB>mode<TAB>seed<TAB>seconds<TAB>{json}" lines; a bad line is
// reported in `errors` (with its number) and skipped.
std::vector<BalanceRun> ParseBalanceRuns(const std::string& text, std::vector<std::string>& errors);

struct BalanceCell {
    int runs = 0, crashes = 0;
    double coinsPerMinute = 0;   // earned coins ÷ minutes driven
    double coinsPerRun = 0;      // mean earned coins of a run
    double meanCrashS = 0;       // mean seconds to the crash; a run still going at its limit counts the limit
    double passesPerMinute = 0;  // close passes ÷ minutes driven
};
using BalanceKey = std::pair<int, std::string>;   // car, mode
std::map<BalanceKey, BalanceCell> Aggregate(const std::vector<BalanceRun>& runs);

// The CSV of every run, one row each, sorted by car, map, mode and seed.
std::string RunsCsv(std::vector<BalanceRun> runs);

// A price from the shipped sheets and the runs a player needs to earn it.
struct PriceLine {
    std::string what;         // "Car 3", "Car 3 upgrades", "Map 1"
    std::string price;        // "2500 coins", "3 ads", "open"
    int32_t coins = 0;        // the coin price (0 when not bought with coins)
    std::optional<int> runs;  // runs of `earner`'s coins per run; empty when not bought with coins
    int earner = 0;           // the car whose runs pay for it
};
// Prices of every car, every car's upgrades to the top and every map, from the sheets
// under the asset folder (through the game's catalogue lookups), and the runs each costs
// at the coins per run (the modes that pay, maps together) of the car that pays: the
// starter car pays for cars and maps, each car for its own upgrades. A car without a
// paying run cannot pay.
std::vector<PriceLine> PriceLines(const std::vector<BalanceRun>& runs);
// Mean earned coins of a run of `car` in the modes that pay (not No), maps together; 0
// without such runs.
double CoinsPerRun(const std::vector<BalanceRun>& runs, int car);
