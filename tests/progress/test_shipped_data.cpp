/*
 * Checks the game's own data sheets for consistency and balance, where other tests supply sheets
 * of their own. The fixture launches with the default sheets and turns each message logged while
 * loading into a failure. The tests then read the result through the managers and GameDataGet:
 * cars against their templates, statistics against fixed ranges, prices against the order of the
 * cars, and maps against their expected locks. Editing a sheet can therefore break a test although
 * no code has changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/Debug.h"
#include "tests/progress/ProgressFixture.h"

namespace {
class ShippedData : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Must exist before Launch, which loads the sheets. ADD_FAILURE records a failure without
        // ending the test, so each logged message is reported and not just the first.
        LogCapture log;
        Launch();
        for (const auto& line : log.lines) ADD_FAILURE() << "loading the shipped sheets logged: " << line.message;
    }
    GameDataGet& sheets() { return *GameDataGet::Instance; }
    const std::vector<Car>& cars() { return CarManager::Instance->cars; }
};

TEST_F(ShippedData, EveryCarTemplateHasFiveOrSixRowsAndItsPaintName) {
    ASSERT_GE(CarTemplateDefaults::Count(), 10);
    ASSERT_EQ(static_cast<int32_t>(cars().size()), CarTemplateDefaults::Count());
    // A car has several rows in the sheet, so its id turns up repeatedly; the set reduces the rows
    // to distinct cars, which can then be counted against the templates.
    std::set<int32_t> sheetIds;
    for (const auto& row : sheets().carInfoSet->CarInfoConfigs) {
        sheetIds.insert(row.carid);
        // The paint is stored under the name and read back under "CarOK" + id.
        EXPECT_EQ(row.carname, "CarOK" + std::to_string(row.carid)) << "row " << row.objid;
    }
    EXPECT_EQ(static_cast<int32_t>(sheetIds.size()), CarTemplateDefaults::Count()) << "a sheet car without template";
    for (const Car& car : cars()) {
        // Here level is the number of rows of the car, not the upgrade step it has reached. Its
        // steps run from 0 to level - 1, so a car with 5 rows has steps 0 to 4.
        EXPECT_TRUE(car.level == 5 || car.level == 6) << "car " << car.id << " has " << car.level << " rows";
        EXPECT_TRUE(car.Offered());
    }
    int motorbikes = 0;
    // IsMoto counts as 0 or 1 in the sum, which gives the number of motorbikes.
    for (int32_t id = 0; id < CarTemplateDefaults::Count(); ++id) motorbikes += CarTemplateDefaults::IsMoto(id);
    EXPECT_GE(motorbikes, 1);
}

// The four lookups have the same signature, so a pointer to member lets one loop apply the same
// rules to each statistic.
TEST_F(ShippedData, StatisticsStayInRangeAndEveryStepRaisesValueAndPrice) {
    using Lookup = CarUpData (GameDataGet::*)(int32_t, int32_t);
    struct Range {
        const char* name;
        Lookup lookup;
        float lo, hi;
    };
    const Range ranges[] = {
        {"top speed", &GameDataGet::GetCarInfoSpeed, 120, 260},
        {"acceleration", &GameDataGet::GetCarInfoAcc, 4, 10},
        {"brake", &GameDataGet::GetCarInfoBrake, 8, 20},
        {"boost fuel", &GameDataGet::GetCarInfoNos, 3, 10},
    };
    for (const Range& r : ranges) {
        float slowest = 1e9f, best = -1e9f;
        for (const Car& car : cars()) {
            for (int32_t level = 0; level < car.level; ++level) {
                CarUpData step = (sheets().*r.lookup)(car.id, level);
                EXPECT_GE(step.theValue, r.lo) << r.name << " car " << car.id << " level " << level;
                EXPECT_LE(step.theValue, r.hi) << r.name << " car " << car.id << " level " << level;
                EXPECT_EQ(step.coinDiamond, CoinDiamond::Coin) << "the garage sells upgrades for coins only";
                // Step 0 has nothing before it, so the comparison starts at 1. Both tests are
                // strict: an upgrade with the same value or the same price as the one before
                // fails.
                if (level > 0) {
                    CarUpData before = (sheets().*r.lookup)(car.id, level - 1);
                    EXPECT_GT(step.theValue, before.theValue) << r.name << " car " << car.id << " level " << level;
                    EXPECT_GT(step.price, before.price) << r.name << " car " << car.id << " level " << level;
                }
            }
            slowest = std::min(slowest, (sheets().*r.lookup)(car.id, 0).theValue);
            // car.level is one past the last step walked above. The lookup accepts such a number,
            // as the check with level 99 further down also shows.
            best = std::max(best, (sheets().*r.lookup)(car.id, car.level).theValue);
        }
        // The range is used end to end: the first car starts at the bottom, the last ends at the top.
        EXPECT_LE(slowest, r.lo + 0.5f * (r.hi - r.lo) / 4) << r.name;
        // The tolerance is an eighth of the range. For top speed that is 0.5 * (260 - 120) / 4 =
        // 17.5, so the slowest car may start at 137.5 at most and the best must reach at least
        // 242.5.
        EXPECT_GE(best, r.hi - 0.5f * (r.hi - r.lo) / 4) << r.name;
    }
    EXPECT_FLOAT_EQ(sheets().GetCarInfoSpeed(0, 0).theValue, 120);
    // The profile is fresh and no car has been upgraded, so the current top speed has to equal the
    // value of step 0.
    EXPECT_FLOAT_EQ(cars().back().CurrentMaxSpeed(), sheets().GetCarInfoSpeed(cars().back().id, 0).theValue);
    // Level 99 lies far beyond the 5 or 6 rows of a car, and the lookup still answers with the top
    // value of 260.
    EXPECT_FLOAT_EQ(sheets().GetCarInfoSpeed(cars().back().id, 99).theValue, 260);
}

TEST_F(ShippedData, UnlockKindsAndPricesMakeAProgression) {
    std::set<int32_t> kinds;
    // The first element of price in a car's first row is the kind of unlocking. Each of the kinds
    // 0, 1 and 2 has to appear on at least one car.
    for (const Car& car : cars()) kinds.insert(static_cast<int32_t>(sheets().GetCarInfos(car.id).front().price[0]));
    EXPECT_TRUE(kinds.count(0) && kinds.count(1) && kinds.count(2)) << "Coin, Ads and the 20000-coin kind";
    // The game-over screen offers cars 3 and 7 for advertisements.
    for (int id : {3, 7}) {
        EXPECT_EQ(cars()[static_cast<size_t>(id)].UnLockType(), UnLockType::Ads) << id;
        EXPECT_TRUE(cars()[static_cast<size_t>(id)].Locked()) << id;
        EXPECT_GE(cars()[static_cast<size_t>(id)].Price(), 1.0f) << id;
    }
    EXPECT_FALSE(cars()[0].Locked());
    // Lies below 0, so the first coin car passes even if it is free.
    float previous = -1;
    for (const Car& car : cars()) {
        if (car.id > 0) {
            EXPECT_TRUE(car.Locked()) << car.id;
        }
        // Cars unlocked in another way are skipped without updating previous, so each coin car is
        // compared with the last coin car before it, however many others stand between them.
        if (car.UnLockType() != UnLockType::Coin) continue;
        EXPECT_GT(car.Price(), previous) << "coin cars cost more further down the list (car " << car.id << ")";
        previous = car.Price();
    }
}

TEST_F(ShippedData, FourNamedMapsWithKnownLocks) {
    // Ends the test on a different count, since the checks below index the maps up to 3.
    ASSERT_EQ(sheets().mapInfoSet->MapInfoConfigs.size(), 4u);
    std::set<std::string> names;
    for (const Map& map : MapManager::Instance->mapList) {
        EXPECT_FALSE(map.MapName().empty()) << map.Id();
        names.insert(map.MapName());
        int32_t kind = static_cast<int32_t>(map.UnLockType());
        EXPECT_TRUE(kind >= 0 && kind <= 2) << map.Id();
        if (map.Locked()) {
            EXPECT_GT(map.Price(), 0) << "a locked map must cost something (map " << map.Id() << ")";
        }
    }
    // A set drops duplicates, so four entries mean that no two maps share a name.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_FALSE(MapManager::Instance->mapList[0].Locked());
    EXPECT_FALSE(MapManager::Instance->mapList[3].Locked());
}
}  // namespace
