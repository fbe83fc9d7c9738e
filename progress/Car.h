#pragma once
// One car of the catalogue: its sheet data and its per-installation state. Every write of
// the state goes straight to the store under the key followed by the car id ("C.active3",
// "INT_SPEEDLEVEL3", …); the statistics are read from the sheet at the current levels.
#include <cstdint>
#include <string>

#include "platform/math/Color.h"
#include "progress/CarUpData.h"
#include "progress/UnLockType.h"

class GameDataGet;

class Car {
public:
    static constexpr const char* STR_ACTIVE = "C.active";   // true while the car is locked
    static constexpr const char* INT_FUELLEVEL = "INT_FUELLEVEL";
    static constexpr const char* INT_SPEEDLEVEL = "INT_SPEEDLEVEL";
    static constexpr const char* INT_BRAKELEVEL = "INT_BRAKELEVEL";
    static constexpr const char* INT_ACCLEVEL = "INT_ACCLEVEL";
    static constexpr const char* INT_CAR_AD_NUM = "CAR_AD_NUM";
    static constexpr const char* STR_CAR_COLOR = "CarOK";   // the paint, a four-key colour

    // Reads the sheet through GameDataGet::Instance and the state from the store; a car
    // never repainted has `templateColor`.
    Car(int32_t id, const Color& templateColor);

    int32_t id;      // index of the car's template
    int32_t level;   // the car's row count N; each statistic runs from level 0 to N
    Color color;     // the paint shown; the garage stores a new paint itself

    bool Locked() const { return locked; }
    void Locked(bool value);
    int32_t SpeedLevel() const { return speedLevel; }
    void SpeedLevel(int32_t value);
    int32_t BrakeLevel() const { return brakeLevel; }
    void BrakeLevel(int32_t value);
    int32_t FuelLevel() const { return fuelLevel; }
    void FuelLevel(int32_t value);
    int32_t AccLevel() const { return accLevel; }
    void AccLevel(int32_t value);
    int32_t AdNum() const { return adNum; }
    void AdNum(int32_t value);

    const std::string& CarnName() const { return carnName; }
    ::UnLockType UnLockType() const { return unLockType; }
    // Coins for a Coin car, advertisements still to watch for an Ads car, else 0.
    float Price() const;

    // A car without sheet rows is kept (ids index the templates) but never offered.
    bool Offered() const { return level > 0; }

    float CurrentMaxSpeed() const;
    float CurrentAcc() const;
    float CurrentBrake() const;
    float CurrentFuel() const;

    bool SpeedMax() const { return speedLevel >= level; }
    bool AccMax() const { return accLevel >= level; }
    bool BrakeMax() const { return brakeLevel >= level; }
    bool FuelMax() const { return fuelLevel >= level; }

    int32_t NextSpeedPrice() const;
    int32_t NextAccCoins() const;
    int32_t NextBrakePrice() const;
    int32_t NextFuelPrice() const;
    CoinDiamond NextSpeedCoinOrDiamond() const;
    CoinDiamond NextAccCoinsOrPrice() const;
    CoinDiamond NextBrakeCoinsOrDiamond() const;
    CoinDiamond NextFuelCoinsOrDiamond() const;

private:
    using Lookup = CarUpData (GameDataGet::*)(int32_t carid, int32_t level);
    CarUpData Step(Lookup lookup, int32_t atLevel) const;
    CarUpData NextStep(Lookup lookup, int32_t currentLevel) const;
    std::string Key(const char* base) const { return base + std::to_string(id); }
    void StoreInt(const char* base, int32_t& field, int32_t value);

    bool locked = true;
    int32_t fuelLevel = 0;
    int32_t speedLevel = 0;
    int32_t brakeLevel = 0;
    int32_t accLevel = 0;
    std::string carnName;
    ::UnLockType unLockType = ::UnLockType::Coin;
    float price = 0.0f;
    int32_t adNum = 0;
};
