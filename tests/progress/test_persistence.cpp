/*
 * Earns, spends and unlocks a little of everything in one launch, restarts on the same store and
 * checks what the reloaded managers hold. The writes go through the game's own setters, so storing
 * and loading are covered together. The managers are looked up afresh after the restart instead of
 * through the earlier references. A second restart shows that the launch number keeps moving.
 */
#include <gtest/gtest.h>

#include "platform/prefs/PlayerPrefs.h"
#include "progress/Prefs.h"
#include "tests/progress/ProgressFixture.h"

namespace {
using AfterRestart = ProgressTest;

TEST_F(AfterRestart, EverythingThePlayerEarnedSurvivesARestart) {
    std::string sheets = WriteSheets(kRuleCarSheet, kRuleMapSheet);
    Launch(sheets, 4);
    PlayerManager& pm = *PlayerManager::Instance;
    pm.AddCoins(4200);
    // GetCoins spends: 4200 - 1500 leaves the 2700 expected after the restart. It is an ASSERT
    // because the later balance check means nothing if the purchase is refused.
    ASSERT_TRUE(pm.GetCoins(1500));
    pm.Score0(900);
    pm.Score1(1200);
    pm.Score2(300);
    pm.PlayGameNum(pm.PlayGameNum() + 1);
    pm.FristHS(false);
    pm.FristErrorRoad(false);
    pm.RateShowed(true);
    Player::B_Undeath_Bronze2(true);

    Car& car3 = CarManager::Instance->cars[3];
    car3.Locked(false);
    car3.SpeedLevel(2);
    car3.AccLevel(1);
    car3.BrakeLevel(1);
    car3.FuelLevel(2);
    Car& car2 = CarManager::Instance->cars[2];
    car2.AdNum(2);
    Prefs::SetColor(car3.CarnName(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    Map& map1 = MapManager::Instance->mapList[1];
    map1.Locked(false);
    MapManager::Instance->mapList[3].AdNum(1);
    // Car, map and mode are moved off their starting values, so the checks for car 0, map 0 and
    // mode One after the restart cannot pass just because nothing was ever changed.
    CarManager::Instance->GetNextCar();
    MapManager::Instance->currentMap = &map1;
    map1.type = ModeType::Timer;

    Restart();

    PlayerManager& again = *PlayerManager::Instance;
    EXPECT_EQ(again.Coins(), 2700);
    EXPECT_EQ(again.Score0(), 900);
    EXPECT_EQ(again.Score1(), 1200);
    EXPECT_EQ(again.Score2(), 300);
    EXPECT_EQ(again.PlayGameNum(), 2);
    // The first launch reads 1, this one 2, and the restart at the end 3.
    EXPECT_EQ(again.player.OpenApplicationNum(), 2);
    EXPECT_TRUE(again.FristCC());
    EXPECT_FALSE(again.FristHS());
    EXPECT_TRUE(again.FristCCombo());
    EXPECT_FALSE(again.FristErrorRoad());
    EXPECT_TRUE(again.RateShowed());
    EXPECT_TRUE(Player::B_Undeath_Bronze2());
    EXPECT_FALSE(Player::B_Undeath_Bronze());

    const Car& c3 = CarManager::Instance->cars[3];
    EXPECT_FALSE(c3.Locked());
    EXPECT_EQ(c3.SpeedLevel(), 2);
    EXPECT_EQ(c3.AccLevel(), 1);
    EXPECT_EQ(c3.BrakeLevel(), 1);
    EXPECT_EQ(c3.FuelLevel(), 2);
    EXPECT_EQ(c3.color, Color(0.2f, 0.4f, 0.6f, 1.0f)) << "paint stored under the name reads back under CarOK + id";
    EXPECT_EQ(CarManager::Instance->cars[2].AdNum(), 2);
    EXPECT_FLOAT_EQ(CarManager::Instance->cars[2].Price(), 1.0f);
    EXPECT_FALSE(MapManager::Instance->mapList[1].Locked());
    EXPECT_EQ(MapManager::Instance->mapList[3].AdNum(), 1);

    // What is chosen for the next run is not kept: every launch starts on car 0, map 0, mode One.
    EXPECT_EQ(CarManager::Instance->currentCar->id, 0);
    EXPECT_EQ(MapManager::Instance->currentMap->Id(), 0);
    for (const Map& m : MapManager::Instance->mapList) EXPECT_EQ(m.type, ModeType::One);

    Restart();
    EXPECT_EQ(PlayerManager::Instance->player.OpenApplicationNum(), 3);
}
}  // namespace
