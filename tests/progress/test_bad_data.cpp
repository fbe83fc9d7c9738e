/*
 * Launches the game data over broken, missing or mismatched sheets and checks that start-up still
 * ends in usable values, with an error line where one is expected. Small builders make the JSON
 * car rows, a table pairs each bad sheet with its errors and resulting state, and one loop gives
 * each entry an emptied store and a new launch. The last tests vary the number of car templates,
 * or ask for template colours without launching.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/progress/ProgressFixture.h"

namespace {
// One well-formed car row, for building bad sheets around.
std::string Row(int objid, int carid, const std::string& speed = "[0, 100, 150]") {
    // In a statistic triple, entry 1 is the price of the step and entry 2 the value, so the
    // default speed costs 100 and gives 150. The other statistics are fixed, which ties a logged
    // fault to carMaxSpeed.
    return R"({"objid": )" + std::to_string(objid) + R"(, "carid": )" + std::to_string(carid) +
           R"(, "carname": "CarOK)" + std::to_string(carid) + R"(", "price": [0, 1000], "carMaxSpeed": )" + speed +
           R"(, "carAcc": [0, 50, 6], "carBrake": [0, 50, 10], "carNos": [0, 50, 4]})";
}
std::string CarSheet(const std::vector<std::string>& rows) {
    std::string s = R"({"CarInfoConfigs": [)";
    for (size_t i = 0; i < rows.size(); ++i) s += (i ? ", " : "") + rows[i];
    return s + "]}";
}
const std::string kFourCars = CarSheet({Row(0, 0), Row(1, 1), Row(2, 2), Row(3, 3)});
const std::string kFourMaps = kRuleMapSheet;

// One launch with bad data. A sheet set to nullopt is not written at all, unlike a file with
// unusable text. An empty `logged` asks for no particular error, and errors beyond the listed ones
// do not fail the case.
struct BadCase {
    const char* name;
    std::optional<std::string> carSheet;
    std::optional<std::string> mapSheet;
    std::vector<std::string> logged;   // fragments of one error line each
    std::function<void()> check;       // the safe result
};

using BadData = ProgressTest;

TEST_F(BadData, ShippedDataFaultsAreLoggedAndTheGameStillStarts) {
    // Looked up on each call because every case drops the singletons and creates new ones; a
    // pointer taken here, before the first launch, would not lead to the managers under test.
    auto cars = [] { return CarManager::Instance; };
    auto maps = [] { return MapManager::Instance; };
    const BadCase cases[] = {
        {"car sheet missing",
         std::nullopt,
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet is missing"},
         [&] {
             ASSERT_EQ(cars()->cars.size(), 4u);   // ids still index the templates
             for (const Car& c : cars()->cars) EXPECT_FALSE(c.Offered());
             // With no car on offer, the current car still falls back to car 0 and browsing stays
             // on it in both directions, so callers get a car and not null.
             EXPECT_EQ(cars()->currentCar->id, 0);
             EXPECT_FALSE(cars()->currentCar->Locked());
             EXPECT_EQ(cars()->GetNextCar()->id, 0);
             EXPECT_EQ(cars()->GetPreCar()->id, 0);
             EXPECT_FLOAT_EQ(cars()->currentCar->CurrentMaxSpeed(), 0);
             EXPECT_EQ(cars()->currentCar->CarnName(), "CarOK0");
         }},
        {"car sheet holding the map table",
         kFourMaps,
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet is not a CarInfoConfigSheetSerializableSet"},
         [&] { EXPECT_EQ(GameDataGet::Instance->carInfoSet, nullptr); }},
        {"car sheet that is a bare array",
         "[1, 2, 3]",
         kFourMaps,
         {"no CarInfoConfigs array"},
         [&] { EXPECT_EQ(GameDataGet::Instance->carInfoSet, nullptr); }},
        {"car sheet that is not JSON",
         "{\"CarInfoConfigs\": [",
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet is not valid JSON"},
         [&] { EXPECT_EQ(GameDataGet::Instance->carInfoSet, nullptr); }},
        {"car id without rows",
         CarSheet({Row(0, 0), Row(1, 1), Row(2, 3)}),
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet has no row for carid 2"},
         [&] {
             ASSERT_EQ(cars()->cars.size(), 4u);
             EXPECT_FALSE(cars()->cars[2].Offered());
             // Each call also moves the current car, so the order counts: from 0 forward to 1,
             // forward over 2 to 3, then back over 2 to 1.
             EXPECT_EQ(cars()->GetNextCar()->id, 1);
             EXPECT_EQ(cars()->GetNextCar()->id, 3);   // car 2 is skipped both ways
             EXPECT_EQ(cars()->GetPreCar()->id, 1);
             EXPECT_FLOAT_EQ(cars()->cars[2].CurrentAcc(), 0);
             EXPECT_EQ(cars()->cars[2].NextSpeedPrice(), 0);
         }},
        {"car 0 without rows",
         CarSheet({Row(0, 1), Row(1, 2), Row(2, 3)}),
         kFourMaps,
         {"has no row for carid 0"},
         [&] {
             // Car 0 is unlocked but has no statistics, so the launch picks car 1; being unlocked
             // is not enough.
             EXPECT_EQ(cars()->currentCar->id, 1);   // a run needs a car with statistics
             EXPECT_FALSE(cars()->cars[0].Locked());
         }},
        {"short statistic triple",
         CarSheet({Row(0, 0), Row(1, 0, "[0, 100]"), Row(2, 1), Row(3, 2), Row(4, 3)}),
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet row 1: carMaxSpeed has 2 entries, 3 expected"},
         [&] {
             // Sheet row 1 is car 0's second row, [0, 100]. The entries that exist are kept, so
             // the price is 100, and just the missing third one reads as 0.
             CarUpData step = GameDataGet::Instance->GetCarInfoSpeed(0, 1);
             EXPECT_EQ(step.price, 100);
             EXPECT_FLOAT_EQ(step.theValue, 0);
             // The damaged row still counts as a level: car 0 has two rows, so its level is 2.
             EXPECT_EQ(cars()->cars[0].level, 2);
         }},
        {"statistic entry that is not a number",
         CarSheet({Row(0, 0, R"([0, "x", 150])"), Row(1, 1), Row(2, 2), Row(3, 3)}),
         kFourMaps,
         {"row 0: carMaxSpeed[1] is not a number"},
         [&] { EXPECT_EQ(GameDataGet::Instance->GetCarInfoSpeed(0, 0).price, 0); }},
        {"statistic that is not an array",
         CarSheet({Row(0, 0, "150"), Row(1, 1), Row(2, 2), Row(3, 3)}),
         kFourMaps,
         {"row 0: carMaxSpeed is missing or not an array"},
         [&] { EXPECT_FLOAT_EQ(cars()->cars[0].CurrentMaxSpeed(), 0); }},
        {"row without a car id",
         CarSheet({Row(0, 0), R"({"objid": 1, "carname": "CarOK9"})", Row(2, 1), Row(3, 2), Row(4, 3)}),
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet row 1: has no carid"},
         [&] {
             // Five rows go in and the one without a carid is dropped, leaving four. Each car then
             // has one row, hence level 1, so the dropped row was not credited to another car.
             EXPECT_EQ(GameDataGet::Instance->carInfoSet->CarInfoConfigs.size(), 4u);
             for (const Car& c : cars()->cars) EXPECT_EQ(c.level, 1);
         }},
        {"price far beyond int32",
         CarSheet({Row(0, 0, "[0, 1e12, 150]"), Row(1, 1), Row(2, 2), Row(3, 3)}),
         kFourMaps,
         {},
         [&] { EXPECT_EQ(cars()->cars[0].NextSpeedPrice(), std::numeric_limits<int32_t>::max()); }},
        {"negative top speed (the car would drive backwards)",
         CarSheet({Row(0, 0, "[0, 100, -150]"), Row(1, 1), Row(2, 2), Row(3, 3)}),
         kFourMaps,
         {"CarInfoConfigSheetSerializableSet row 0: carMaxSpeed[2] = -150 is negative"},
         [&] { EXPECT_FLOAT_EQ(cars()->cars[0].CurrentMaxSpeed(), 0); }},
        {"statistic beyond the float range (an infinite top speed)",
         CarSheet({Row(0, 0, "[0, 100, 1e300]"), Row(1, 1), Row(2, 2), Row(3, 3)}),
         kFourMaps,
         {"row 0: carMaxSpeed[2] = 1e+300 is negative or beyond the float range"},
         [&] { EXPECT_FLOAT_EQ(cars()->cars[0].CurrentMaxSpeed(), 0); }},
        {"negative unlock price",
         kFourCars,
         R"({"MapInfoConfigs": [{"mapid": 0, "scene_name": "A", "locktype": [0, 0]},
                                {"mapid": 1, "scene_name": "B", "locktype": [0, -500]},
                                {"mapid": 2, "scene_name": "C", "locktype": [0, 2]},
                                {"mapid": 3, "scene_name": "D", "locktype": [0, 0]}]})",
         {"row 1: locktype[1] = -500"},
         [&] { EXPECT_FLOAT_EQ(maps()->mapList[1].Price(), 0); }},
        {"map id past the sheet",
         kFourCars,
         R"({"MapInfoConfigs": [{"mapid": 0, "scene_name": "A", "locktype": [0, 0]},
                                {"mapid": 1, "scene_name": "B", "locktype": [0, 500]},
                                {"mapid": 2, "scene_name": "C", "locktype": [1, 2]}]})",
         {"MapInfoConfigSheetSerializableSet has no row 3"},
         [&] {
             // The list keeps four maps although the sheet has three. Map 3 has an empty name and
             // is open, because a launch opens it whatever the sheet says.
             ASSERT_EQ(maps()->mapList.size(), 4u);
             EXPECT_FALSE(maps()->mapList[3].Locked());
             EXPECT_EQ(maps()->mapList[3].MapName(), "");
             EXPECT_EQ(maps()->mapList[2].MapName(), "C");
         }},
        {"map sheet missing",
         kFourCars,
         std::nullopt,
         {"MapInfoConfigSheetSerializableSet is missing"},
         [&] {
             ASSERT_EQ(maps()->mapList.size(), 4u);
             EXPECT_FALSE(maps()->mapList[0].Locked());
             EXPECT_TRUE(maps()->mapList[1].Locked());
             EXPECT_FALSE(maps()->mapList[3].Locked());
             EXPECT_EQ(maps()->currentMap->Id(), 0);
         }},
        {"map row that is not an object",
         kFourCars,
         R"({"MapInfoConfigs": [{"mapid": 0, "scene_name": "A", "locktype": [0, 0]}, 5,
                                {"mapid": 2, "scene_name": "C", "locktype": [0, 2]},
                                {"mapid": 3, "scene_name": "D", "locktype": [0, 0]}]})",
         {"MapInfoConfigSheetSerializableSet row 1: is not an object"},
         [&] { EXPECT_EQ(maps()->mapList[2].MapName(), "C"); }},
        {"short lock pair",
         kFourCars,
         R"({"MapInfoConfigs": [{"mapid": 0, "scene_name": "A", "locktype": [0, 0]},
                                {"mapid": 1, "scene_name": "B", "locktype": [1]},
                                {"mapid": 2, "scene_name": "C", "locktype": [0, 2]},
                                {"mapid": 3, "scene_name": "D", "locktype": [0, 0]}]})",
         {"row 1: locktype has 1 entries, 2 expected"},
         [&] {
             EXPECT_EQ(maps()->mapList[1].UnLockType(), UnLockType::Ads);
             EXPECT_FLOAT_EQ(maps()->mapList[1].Price(), 0);
         }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Quit closes the store, so it must be reopened before it can be emptied. Without the
        // wipe, locks written during the previous case could carry over into this launch.
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        std::string folder = WriteSheets(c.carSheet, c.mapSheet);
        // Has to exist before Launch, because sheet faults are logged while the data loads. A new
        // capture per case keeps one case's lines out of the next.
        LogCapture log;
        Launch(folder, 4);
        for (const std::string& fragment : c.logged) {
            bool found = false;
            // Both the type and the text must match, so the same words logged as a warning do not
            // count.
            for (const auto& line : log.lines)
                found |= line.type == LogType::Error && line.message.find(fragment) != std::string::npos;
            EXPECT_TRUE(found) << "no error line with: " << fragment;
        }
        c.check();
        // Lookups after start-up still answer without logging the same fault again.
        int before = static_cast<int>(log.lines.size());
        // The line count is taken after the check, so anything the check itself logs is not held
        // against these lookups.
        for (const Car& car : CarManager::Instance->cars) {
            (void)car.CurrentMaxSpeed();
            (void)car.NextFuelPrice();
        }
        // Six lookups over four ids ask for 0, 1, 2, 3, 0, 1, so every map is read at least once,
        // including id 3, which one case leaves out of its sheet.
        for (int i = 0; i < 6; ++i) (void)GameDataGet::Instance->GetMapInfoCoinOrDiaAndPrice(i % 4);
        EXPECT_EQ(static_cast<int>(log.lines.size()), before) << "a fault is reported once";
    }
}

TEST_F(BadData, SheetRowsForCarsWithoutATemplateAreReported) {
    LogCapture log;
    // Three templates cover ids 0 to 2, while the sheet also has a row for car 3. The templates
    // set the number of cars, so no fourth one appears.
    Launch(WriteSheets(kFourCars, kFourMaps), 3);
    EXPECT_TRUE(log.Contains("rows for carid 3 but no such car template"));
    EXPECT_EQ(CarManager::Instance->cars.size(), 3u);
}

TEST_F(BadData, NoCarTemplatesLeaveNoCurrentCarButDoNotCrash) {
    LogCapture log;
    Launch(WriteSheets(kFourCars, kFourMaps), 0);
    EXPECT_TRUE(log.Contains("no car templates"));
    // An empty list has no car 0 to fall back on, unlike the missing-sheet case, so callers have
    // to allow for null here.
    EXPECT_EQ(CarManager::Instance->currentCar, nullptr);
    EXPECT_EQ(CarManager::Instance->GetNextCar(), nullptr);
    EXPECT_EQ(CarManager::Instance->GetPreCar(), nullptr);
    EXPECT_EQ(CarManager::Instance->UnLockedCarNum(), 0);
}

TEST_F(BadData, AnIdOutsideTheTemplateTableIsAWhiteCar) {
    LogCapture log;
    EXPECT_EQ(CarTemplateDefaults::BodyColor(CarTemplateDefaults::Count()), Color::white());
    EXPECT_EQ(CarTemplateDefaults::BodyColor(-1), Color::white());
    // Each failed lookup logs its own line, two for two calls, unlike a sheet fault, which is
    // reported once.
    EXPECT_EQ(log.Count("no car template"), 2);
}
}  // namespace
