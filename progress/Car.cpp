/*
 * Joins a car's sheet data with its saved state. The constructor copies both into fields, and the
 * setters then change field and store together, so the getters need not read the store again.
 * Statistics and upgrade prices are not cached: each call passes a GameDataGet member pointer to
 * Step or NextStep, which looks the value up for this id. GameDataGet must exist before a car is
 * built, or the car stays at level 0 and is not offered.
 */
#include "progress/Car.h"

#include <limits>

#include "platform/core/Debug.h"
#include "progress/GameDataGet.h"
#include "progress/Prefs.h"

Car::Car(int32_t id_, const Color& templateColor) : id(id_), level(0), color(templateColor) {
    if (GameDataGet* data = GameDataGet::Instance) {
        CarData sheet = data->GetCarInfoCoinOrDiaAndPrice(id);
        carnName = sheet.carName;
        unLockType = sheet.unLockType;
        price = sheet.price;
        // A car without rows gets 0 here, which makes Offered false.
        level = static_cast<int32_t>(data->GetCarInfos(id).size());
    } else {
        Debug::LogError("Car: car " + std::to_string(id) + " was created before GameDataGet; it has no sheet data");
        carnName = STR_CAR_COLOR + std::to_string(id);
    }
    adNum = Prefs::GetInt(Key(INT_CAR_AD_NUM), 0);
    // With no saved flag a car starts locked; CarManager opens car 0 after building the list.
    locked = Prefs::GetBool(Key(STR_ACTIVE), true);
    speedLevel = Prefs::GetInt(Key(INT_SPEEDLEVEL), 0);
    brakeLevel = Prefs::GetInt(Key(INT_BRAKELEVEL), 0);
    fuelLevel = Prefs::GetInt(Key(INT_FUELLEVEL), 0);
    accLevel = Prefs::GetInt(Key(INT_ACCLEVEL), 0);
    color = Prefs::GetColor(Key(STR_CAR_COLOR), templateColor);
}

void Car::Locked(bool value) {
    locked = value;
    Prefs::SetBool(Key(STR_ACTIVE), value);
}

// The field passed must be the one the constructor reads from the same base key; a mismatched pair
// would look right until the next launch.
void Car::StoreInt(const char* base, int32_t& field, int32_t value) {
    field = value;
    Prefs::SetInt(Key(base), value);
}

void Car::SpeedLevel(int32_t v) { StoreInt(INT_SPEEDLEVEL, speedLevel, v); }
void Car::BrakeLevel(int32_t v) { StoreInt(INT_BRAKELEVEL, brakeLevel, v); }
void Car::FuelLevel(int32_t v) { StoreInt(INT_FUELLEVEL, fuelLevel, v); }
void Car::AccLevel(int32_t v) { StoreInt(INT_ACCLEVEL, accLevel, v); }
void Car::AdNum(int32_t v) { StoreInt(INT_CAR_AD_NUM, adNum, v); }

float Car::Price() const {
    switch (unLockType) {
        case ::UnLockType::Coin: return price;
        // Counts down as advertisements are watched: a price of 5 with adNum 2 leaves 3.
        case ::UnLockType::Ads: return price - static_cast<float>(adNum);
    }
    return 0.0f;
}

CarUpData Car::Step(Lookup lookup, int32_t atLevel) const {
    GameDataGet* data = GameDataGet::Instance;
    // Without GameDataGet the step reads as value 0 at a price of 0 coins.
    return data ? (data->*lookup)(id, atLevel) : CarUpData{};
}

CarUpData Car::NextStep(Lookup lookup, int32_t currentLevel) const {
    // Adding 1 to the largest int32_t would be undefined behaviour, so that level stays put.
    // Otherwise a car at level 1 reads level 2, whose row holds the price of reaching it.
    int32_t next = currentLevel < std::numeric_limits<int32_t>::max() ? currentLevel + 1 : currentLevel;
    return Step(lookup, next);
}

float Car::CurrentMaxSpeed() const { return Step(&GameDataGet::GetCarInfoSpeed, speedLevel).theValue; }
float Car::CurrentAcc() const { return Step(&GameDataGet::GetCarInfoAcc, accLevel).theValue; }
float Car::CurrentBrake() const { return Step(&GameDataGet::GetCarInfoBrake, brakeLevel).theValue; }
float Car::CurrentFuel() const { return Step(&GameDataGet::GetCarInfoNos, fuelLevel).theValue; }

int32_t Car::NextSpeedPrice() const { return NextStep(&GameDataGet::GetCarInfoSpeed, speedLevel).price; }
int32_t Car::NextAccCoins() const { return NextStep(&GameDataGet::GetCarInfoAcc, accLevel).price; }
int32_t Car::NextBrakePrice() const { return NextStep(&GameDataGet::GetCarInfoBrake, brakeLevel).price; }
int32_t Car::NextFuelPrice() const { return NextStep(&GameDataGet::GetCarInfoNos, fuelLevel).price; }

CoinDiamond Car::NextSpeedCoinOrDiamond() const {
    return NextStep(&GameDataGet::GetCarInfoSpeed, speedLevel).coinDiamond;
}
CoinDiamond Car::NextAccCoinsOrPrice() const { return NextStep(&GameDataGet::GetCarInfoAcc, accLevel).coinDiamond; }
CoinDiamond Car::NextBrakeCoinsOrDiamond() const {
    return NextStep(&GameDataGet::GetCarInfoBrake, brakeLevel).coinDiamond;
}
CoinDiamond Car::NextFuelCoinsOrDiamond() const { return NextStep(&GameDataGet::GetCarInfoNos, fuelLevel).coinDiamond; }
