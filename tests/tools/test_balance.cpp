// The balance report's gathering: a fixed set of runner lines gives known figures.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceRuns.h"

namespace {
// Coins of a game over: score / 100 + km × 100 + 20 a close pass + 10 a second at high
// speed + 5 a second on the wrong side (each part without its fraction).
const char* kLines =
    "0\t0\tOne\t1\t60\t{\"score\":2500,\"distance_km\":1.5,\"miss\":3,\"high_speed_s\":10.5,\"wrong_way_s\":0.0,"
    "\"crashed\":true,\"crash_time_s\":30.0,\"coins_total\":335}\n"   // 25 + 150 + 60 + 100 = 335
    "0\t1\tOne\t2\t60\t{\"score\":1000,\"distance_km\":2.0,\"miss\":0,\"high_speed_s\":0.0,\"wrong_way_s\":0.0,"
    "\"crashed\":false,\"crash_time_s\":null,\"coins_total\":0}\n"    // not over: would earn 10 + 200
    "0\t0\tNo\t1\t60\t{\"score\":90000,\"distance_km\":3.0,\"miss\":30,\"high_speed_s\":60.0,\"wrong_way_s\":0.0,"
    "\"crashed\":false,\"crash_time_s\":null,\"coins_total\":0}\n"    // mode No earns nothing
    "\n"
    "0\t0\tTwo\t1\t60\t{\"score\":0,\"distance_km\":0.25,\"miss\":0,\"high_speed_s\":0.0,\"wrong_way_s\":4.5,"
    "\"crashed\":true,\"crash_time_s\":15.0,\"coins_total\":45}\n"    // 25 + 20 = 45
    "0\t0\tOne\t3\t60\tthe runner failed\n"
    "1\t0\tOne\t1\t60\t{\"score\":10000,\"distance_km\":1.0,\"miss\":0,\"high_speed_s\":0.0,\"wrong_way_s\":0.0,"
    "\"crashed\":true,\"crash_time_s\":45.0,\"coins_total\":200}\n";

std::vector<BalanceRun> Runs() {
    std::vector<std::string> errors;
    std::vector<BalanceRun> runs = ParseBalanceRuns(kLines, errors);
    EXPECT_EQ(errors, std::vector<std::string>{"line 6: the run printed no figures"});
    return runs;
}
}  // namespace

TEST(Balance, EarnedCoinsAreTheGameOverRecords) {
    const std::vector<BalanceRun> runs = Runs();
    // A fatal check, because fixed positions are indexed below.
    ASSERT_EQ(runs.size(), 5u);
    for (const BalanceRun& r : runs)
        if (r.crashed) {
            EXPECT_EQ(r.Earned(), r.coins) << r.mode;   // what the game credited
        }
    // The second run was still going, so its record credits 0, yet Earned works out what its
    // figures are worth: 1000 / 100 + 2.0 × 100 = 210.
    EXPECT_EQ(runs[1].Earned(), 210);
    // A score of 90000 and thirty close passes still earn nothing in mode No.
    EXPECT_EQ(runs[2].Earned(), 0);
}

TEST(Balance, FiguresByCarAndMode) {
    // Crash time is averaged with the limit standing in for a run that never crashed: car 0 in
    // mode One has (30 + 60) / 2 = 45 seconds. Rates divide by minutes driven, so the 45 coins of
    // mode Two in a quarter of a minute give 180.
    const auto cells = Aggregate(Runs());
    struct Want {
        int car;
        const char* mode;
        int runs, crashes;
        double coinsPerMinute, coinsPerRun, meanCrashS, passesPerMinute;
    };
    const Want wants[] = {
        // 545 coins in 0.5 + 1 minutes; the run still going counts its 60 s limit.
        {0, "One", 2, 1, 545 / 1.5, 272.5, 45, 3 / 1.5},
        {0, "Two", 1, 1, 180, 45, 15, 0},
        {0, "No", 1, 0, 0, 0, 60, 30},
        {1, "One", 1, 1, 200 / 0.75, 200, 45, 0},
    };
    // The loop only looks up the wanted cells, so the count is what catches an extra one.
    EXPECT_EQ(cells.size(), std::size(wants));
    for (const Want& w : wants) {
        auto it = cells.find({w.car, w.mode});
        ASSERT_NE(it, cells.end()) << w.car << w.mode;
        const BalanceCell& c = it->second;
        EXPECT_EQ(c.runs, w.runs) << w.car << w.mode;
        EXPECT_EQ(c.crashes, w.crashes) << w.car << w.mode;
        EXPECT_NEAR(c.coinsPerMinute, w.coinsPerMinute, 1e-9) << w.car << w.mode;
        EXPECT_NEAR(c.coinsPerRun, w.coinsPerRun, 1e-9) << w.car << w.mode;
        EXPECT_NEAR(c.meanCrashS, w.meanCrashS, 1e-9) << w.car << w.mode;
        EXPECT_NEAR(c.passesPerMinute, w.passesPerMinute, 1e-9) << w.car << w.mode;
    }
}

TEST(Balance, PricesInRunsOfThePayingCar) {
    const std::vector<BalanceRun> runs = Runs();
    // (335 + 210 + 45) / 3 is about 196.67 coins, taken over modes One and Two together and
    // including the run that had not crashed.
    const double starter = (335 + 210 + 45) / 3.0;   // mode No pays nothing and is left out
    EXPECT_NEAR(CoinsPerRun(runs, 0), starter, 1e-9);
    const std::vector<PriceLine> prices = PriceLines(runs);
    ASSERT_FALSE(prices.empty());
    bool sawCoinCar = false, sawAdsCar = false, sawMap = false;
    for (const PriceLine& p : prices) {
        // Car 1 has a single run worth 200 coins. Any later car has no run in the fixture, so its
        // income is 0.
        const double perRun = p.earner == 0 ? starter : (p.earner == 1 ? 200.0 : 0.0);
        if (p.coins == 0 && p.price.find("ads") != std::string::npos) {
            // An ads price leaves the optional empty, while an open item below holds the value 0;
            // the two must stay distinct.
            EXPECT_FALSE(p.runs) << p.what;   // watched, not bought
            sawAdsCar = true;
        } else if (p.coins == 0) {
            EXPECT_EQ(p.runs, 0) << p.what;
        } else if (perRun == 0) {
            EXPECT_FALSE(p.runs) << p.what << ": a car with no paying run cannot pay";
        } else {
            // Part of a run cannot be played, so the quotient is rounded up: at 196.67 coins a
            // run, a price of 1000 would take 6 runs, not 5.08.
            EXPECT_EQ(p.runs, static_cast<int>(std::ceil(p.coins / perRun))) << p.what;
            sawCoinCar |= p.what == "Car 1";
            sawMap |= p.what.rfind("Map ", 0) == 0;
        }
        // Only upgrades are paid by their own car. In "Car 3 upgrades" the number starts at
        // position 4 and stoi stops at the space, giving 3; cars and maps are paid by car 0.
        EXPECT_EQ(p.earner, p.what.find("upgrades") != std::string::npos ? std::stoi(p.what.substr(4)) : 0) << p.what;
    }
    // Without these flags the loop could pass without having met a coin price, an ads price or a
    // map.
    EXPECT_TRUE(sawCoinCar && sawAdsCar && sawMap);
}

TEST(Balance, ChartsAreTheSameBytesEveryTime) {
    const std::vector<NamedChart> first = BalanceCharts(Runs()), second = BalanceCharts(Runs());
    ASSERT_EQ(first.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) {
        // A PNG opens with an eight-byte signature whose second byte is 'P', so the file must be
        // longer than that before the byte is read.
        const std::vector<uint8_t> png = first[i].chart.Png();
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
        EXPECT_EQ(png, second[i].chart.Png()) << first[i].file;
    }
    // Mode No pays no coins and never crashes: its bars would only say so.
    EXPECT_EQ(first[0].chart.series.size(), 3u);
    // Close passes happen in mode No too, so that chart keeps all four modes. Timer counts as a
    // series although the fixture has no such run, because series come from the list of modes and
    // not from the data.
    EXPECT_EQ(first[2].chart.series.size(), 4u);
}
