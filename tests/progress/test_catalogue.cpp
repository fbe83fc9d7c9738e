/*
 * Checks the rules that turn sheet rows, car templates and saved preferences into the levels,
 * prices, locks, colours and names of cars and maps. The fixture launches with four templates and
 * the small rule sheets; the tests then act on the managers, often running a table of cases
 * through one check. Tests about saved state quit and launch again over the same store, since
 * locks and colours are settled at launch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Prefs.h"
#include "tests/progress/ProgressFixture.h"

namespace {
class Catalogue : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Launch(WriteSheets(kRuleCarSheet, kRuleMapSheet), 4);
    }
    // Goes through Instance on each call, so it follows a relaunch; a reference kept across Quit
    // or Restart would dangle. The id must lie within the list.
    Car& car(int id) { return CarManager::Instance->cars[static_cast<size_t>(id)]; }
    Map& map(int id) { return MapManager::Instance->mapList[static_cast<size_t>(id)]; }
};

// The four statistics side by side, so every level rule is checked on each of them.
struct Statistic {
    const char* name;
    void (Car::*setLevel)(int32_t);
    float (Car::*current)() const;
    int32_t (Car::*nextPrice)() const;
    bool (Car::*atMax)() const;
    std::vector<float> values;     // car 0, rows 0..4
    std::vector<int32_t> prices;   // car 0, rows 0..4
};
const Statistic kStatistics[] = {
    {"speed",
     &Car::SpeedLevel,
     &Car::CurrentMaxSpeed,
     &Car::NextSpeedPrice,
     &Car::SpeedMax,
     {100, 110, 120, 130, 140},
     {0, 100, 200, 300, 400}},
    {"acc", &Car::AccLevel, &Car::CurrentAcc, &Car::NextAccCoins, &Car::AccMax, {5, 6, 7, 8, 9}, {0, 10, 20, 30, 40}},
    {"brake",
     &Car::BrakeLevel,
     &Car::CurrentBrake,
     &Car::NextBrakePrice,
     &Car::BrakeMax,
     {8, 9, 10, 11, 12},
     {0, 20, 40, 60, 80}},
    {"fuel",
     &Car::FuelLevel,
     &Car::CurrentFuel,
     &Car::NextFuelPrice,
     &Car::FuelMax,
     {3, 4, 5, 6, 7},
     {0, 30, 60, 90, 120}},
};

TEST_F(Catalogue, LevelNReadsTheLastRowAndIsTheMaximum) {
    Car& c = car(0);
    // A car's level is its number of sheet rows, not how far the player has upgraded it; the four
    // per-statistic levels hold that.
    ASSERT_EQ(c.level, 5);
    struct Case {
        int32_t level;
        size_t valueRow;   // the row whose value shows
        size_t priceRow;   // the row whose price the next step costs
        bool atMax;
    };
    // The value row is the level held within 0 to 4, and the price row is level plus one held
    // within the same range: speed at level 3 gives value 130 and price 400. The maximum begins at
    // 5, the row count, not at the last row, 4.
    const Case cases[] = {
        {0, 0, 1, false},  {1, 1, 2, false},
        {3, 3, 4, false},  {4, 4, 4, false},   // one more step, at the last row's price, that changes nothing
        {5, 4, 4, true},   {12, 4, 4, true},
        {-3, 0, 0, false},   // a damaged save reads row 0 instead of reading outside the sheet
    };
    for (const Statistic& s : kStatistics)
        for (const Case& k : cases) {
            (c.*s.setLevel)(k.level);
            EXPECT_FLOAT_EQ((c.*s.current)(), s.values[k.valueRow]) << s.name << " level " << k.level;
            EXPECT_EQ((c.*s.nextPrice)(), s.prices[k.priceRow]) << s.name << " level " << k.level;
            EXPECT_EQ((c.*s.atMax)(), k.atMax) << s.name << " level " << k.level;
        }
}

TEST_F(Catalogue, TheLevelAtTheInt32LimitStillReadsTheLastRow) {
    // The price row is level plus one, which does not fit an int32 here; the last row's price of
    // 400 must still come out.
    car(0).SpeedLevel(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(car(0).NextSpeedPrice(), 400);
    EXPECT_TRUE(car(0).SpeedMax());
}

TEST_F(Catalogue, StepCurrencyAndTruncatedPricesComeFromTheTriple) {
    // Level 1 makes row 2 the next step, and that row is paid in diamonds; the other statistics
    // stay at their starting level, where the next step costs coins.
    car(0).AccLevel(1);
    EXPECT_EQ(car(0).NextAccCoinsOrPrice(), CoinDiamond::Diamond);
    EXPECT_EQ(car(0).NextSpeedCoinOrDiamond(), CoinDiamond::Coin);
    EXPECT_EQ(car(0).NextBrakeCoinsOrDiamond(), CoinDiamond::Coin);
    EXPECT_EQ(car(0).NextFuelCoinsOrDiamond(), CoinDiamond::Coin);
    CarUpData speed = GameDataGet::Instance->GetCarInfoSpeed(3, 0);
    EXPECT_EQ(speed.price, 250);                                       // 250.9 drops its fraction
    EXPECT_FLOAT_EQ(speed.theValue, 170.5f);                           // the value stays a float
    EXPECT_EQ(GameDataGet::Instance->GetCarInfoAcc(3, 0).price, 0);    // -3.7 is refused: no price is negative
}

TEST_F(Catalogue, UnlockKindAndPriceOfEachCar) {
    struct Case {
        int id;
        UnLockType kind;
        float price;
        const char* name;
        int32_t rows;
    };
    const Case cases[] = {
        {0, UnLockType::Coin, 0, "CarOK0", 5},
        {1, UnLockType::Coin, 20000, "CarOK1", 1},   // kind 2 in the sheet
        {2, UnLockType::Ads, 3, "CarOK2", 1},
        {3, UnLockType::Coin, 1500, "CarOK3", 2},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(car(k.id).UnLockType(), k.kind) << k.id;
        EXPECT_FLOAT_EQ(car(k.id).Price(), k.price) << k.id;
        EXPECT_EQ(car(k.id).CarnName(), k.name);
        EXPECT_EQ(car(k.id).level, k.rows) << k.id;
    }
}

TEST_F(Catalogue, AnAdsPriceCountsDownTheAdvertisementsStillToWatch) {
    struct Case {
        int32_t watched;
        float carPrice;   // car 2 needs 3
        float mapPrice;   // map 3 needs 2
    };
    // The price is the number needed minus the number watched: 3 - 2 = 1 for the car, 2 - 2 = 0
    // for the map. It is not held at zero, so a third advertisement takes the map to -1.
    for (Case k : {Case{0, 3, 2}, Case{1, 2, 1}, Case{2, 1, 0}, Case{3, 0, -1}}) {
        car(2).AdNum(k.watched);
        map(3).AdNum(k.watched);
        EXPECT_FLOAT_EQ(car(2).Price(), k.carPrice) << k.watched;
        EXPECT_FLOAT_EQ(map(3).Price(), k.mapPrice) << k.watched;
    }
    // Advertisements count toward nothing on a coin car or map.
    car(3).AdNum(2);
    map(1).AdNum(2);
    EXPECT_FLOAT_EQ(car(3).Price(), 1500);
    EXPECT_FLOAT_EQ(map(1).Price(), 1000);
}

TEST_F(Catalogue, UnknownUnlockKindsCostNothingForCarsAndTheSheetPriceForMaps) {
    // A kind the game does not know; cars price it 0, maps keep the sheet price.
    Launch(WriteSheets(R"({"CarInfoConfigs": [
        {"objid": 0, "carid": 0, "carname": "CarOK0", "price": [7, 900], "carMaxSpeed": [0, 0, 120], "carAcc": [0, 0, 5], "carBrake": [0, 0, 8], "carNos": [0, 0, 3]}]})",
                       R"({"MapInfoConfigs": [{"mapid": 0, "scene_name": "A", "locktype": [7, 900]}]})"),
           1);
    // Kind 7 is kept as read and not mapped to a known one, so code that switches on the kind has
    // to allow for it.
    EXPECT_EQ(static_cast<int32_t>(car(0).UnLockType()), 7);
    EXPECT_FLOAT_EQ(car(0).Price(), 0);
    EXPECT_FLOAT_EQ(map(0).Price(), 900);
}

TEST_F(Catalogue, BrowsingWrapsAtBothEnds) {
    CarManager& cm = *CarManager::Instance;
    ASSERT_EQ(cm.currentCar->id, 0);
    struct Step {
        bool next;
        int expected;
    };
    // From car 0: forward to 3 and round to 0, back round to 3 and 2, forward to 3 and 0, then
    // back to 3.
    const Step steps[] = {{true, 1},  {true, 2}, {true, 3}, {true, 0}, {false, 3},
                          {false, 2}, {true, 3}, {true, 0}, {false, 3}};
    for (const Step& s : steps) {
        Car* got = s.next ? cm.GetNextCar() : cm.GetPreCar();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->id, s.expected);
        EXPECT_EQ(cm.currentCar, got);
    }
    // Without a current car, either call starts at car 0 instead of moving from it. It is cleared
    // again below so that the second call also begins from null.
    cm.currentCar = nullptr;
    EXPECT_EQ(cm.GetNextCar()->id, 0);
    cm.currentCar = nullptr;
    EXPECT_EQ(cm.GetPreCar()->id, 0);
}

TEST_F(Catalogue, EveryLaunchOpensCarZeroMapsZeroAndThreeAndKindTwoMaps) {
    struct Case {
        std::string key;
        const char* stored;   // what the store held before the launch
        const char* after;
    };
    // In these keys "true" means locked. The four entries that end as "false" are rewritten by the
    // launch even when the store says locked; map 1 and car 1 keep their stored lock.
    const Case cases[] = {
        {"C.active0", "true", "false"},      {"STR_MAPLOCKED0", "true", "false"},
        {"STR_MAPLOCKED3", "true", "false"}, {"STR_MAPLOCKED2", "true", "false"},   // kind 2
        {"STR_MAPLOCKED1", "true", "true"},  {"C.active1", "true", "true"},
    };
    for (bool fresh : {true, false}) {
        Quit();
        PlayerPrefs::Open(prefsFile);
        PlayerPrefs::DeleteAll();
        if (!fresh)
            for (const Case& c : cases) PlayerPrefs::SetString(c.key, c.stored);
        Launch(lastFolder, lastCount);
        for (const Case& c : cases) {
            // An entry opened by the launch reads "false" in both passes. One that stays locked
            // reads "true" if it was stored and empty on a fresh store, where the lock is just the
            // default.
            std::string after = fresh && std::string(c.after) == "true" ? "" : c.after;   // a fresh lock is not written
            EXPECT_EQ(PlayerPrefs::GetString(c.key), after) << c.key << (fresh ? " fresh" : " stored");
        }
        EXPECT_FALSE(car(0).Locked());
        EXPECT_TRUE(car(1).Locked());
        EXPECT_TRUE(car(2).Locked());
        EXPECT_FALSE(map(0).Locked());
        EXPECT_TRUE(map(1).Locked());
        EXPECT_FALSE(map(2).Locked());
        EXPECT_FALSE(map(3).Locked());
    }
}

TEST_F(Catalogue, EveryStateWriteGoesToItsKeyWithTheId) {
    struct Case {
        std::function<void()> write;
        const char* key;
        int32_t value;
    };
    // Each key is a fixed prefix followed by the id. Cars and maps count advertisements under
    // different prefixes, so equal ids do not overwrite each other.
    const Case ints[] = {
        {[&] { car(2).SpeedLevel(3); }, "INT_SPEEDLEVEL2", 3}, {[&] { car(2).AccLevel(4); }, "INT_ACCLEVEL2", 4},
        {[&] { car(2).BrakeLevel(1); }, "INT_BRAKELEVEL2", 1}, {[&] { car(2).FuelLevel(2); }, "INT_FUELLEVEL2", 2},
        {[&] { car(2).AdNum(1); }, "CAR_AD_NUM2", 1},          {[&] { map(1).AdNum(2); }, "AD_NUM1", 2},
    };
    for (const Case& c : ints) {
        c.write();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.value) << c.key;
    }
    car(2).Locked(false);
    EXPECT_EQ(PlayerPrefs::GetString("C.active2"), "false");
    map(1).Locked(false);
    EXPECT_EQ(PlayerPrefs::GetString("STR_MAPLOCKED1"), "false");
}

TEST_F(Catalogue, PaintReadsEachStoredComponentAndTheTemplateColourForTheRest) {
    // Colour keys begin with the car's name, not its id. Colours are read at launch, so the write
    // needs a restart to show; just red is stored, and green, blue and alpha come from the
    // template.
    PlayerPrefs::SetFloat("CarOK2STR_COLOR_R", 0.3f);
    Restart();
    Color base = CarTemplateDefaults::BodyColor(2);
    EXPECT_EQ(car(2).color, Color(0.3f, base.g, base.b, base.a));
    EXPECT_EQ(car(1).color, CarTemplateDefaults::BodyColor(1));
    EXPECT_EQ(CarManager::Instance->currentColor, car(0).color);
}

TEST_F(Catalogue, UnlockedCarsAreCounted) {
    CarManager& cm = *CarManager::Instance;
    EXPECT_EQ(cm.UnLockedCarNum(), 1);
    car(2).Locked(false);
    car(3).Locked(false);
    EXPECT_EQ(cm.UnLockedCarNum(), 3);
}

TEST_F(Catalogue, MapsCarryTheirSheetNamesAndIds) {
    const char* names[] = {"Harbour", "Dunes", "Lights", "Peaks"};
    ASSERT_EQ(MapManager::Instance->mapList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(map(i).Id(), i);
        EXPECT_EQ(map(i).MapName(), names[i]);
    }
    EXPECT_EQ(map(3).UnLockType(), UnLockType::Ads);
    // currentMap points into mapList and is no copy, so anything that makes the vector reallocate
    // would leave it dangling.
    EXPECT_EQ(MapManager::Instance->currentMap, &map(0));
}

TEST(ModeTypeWords, NamesRoundTrip) {
    for (ModeType m : {ModeType::One, ModeType::Two, ModeType::Timer, ModeType::No})
        EXPECT_EQ(ParseModeType(ToString(m)), m);
    EXPECT_EQ(ToString(ModeType::Timer), "Timer");
    // Parsing is case-sensitive, and an unknown word gives an empty result; in the other
    // direction, a value without a name gives an empty string.
    EXPECT_FALSE(ParseModeType("timer"));
    EXPECT_EQ(ToString(static_cast<ModeType>(9)), "");
}
}  // namespace
