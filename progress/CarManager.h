#pragma once
// All cars in id order and the car of the next run. The current car is not stored:
// every launch starts on car 0, which is always open.
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "progress/Car.h"
#include "progress/CarTemplateDefaults.h"

class CarManager {
public:
    static CarManager* Instance;

    // One car per template (ids 0 … count−1), after GameDataGet.
    explicit CarManager(int32_t count = CarTemplateDefaults::Count());
    ~CarManager();
    CarManager(const CarManager&) = delete;
    CarManager& operator=(const CarManager&) = delete;

    std::vector<Car> cars;
    Car* currentCar = nullptr;
    Color currentColor;   // the paint previewed in the garage

    // Browse the offered cars, wrapping at both ends; the result becomes current. With
    // no current car they start from the first offered car.
    Car* GetNextCar();
    Car* GetPreCar();
    int32_t UnLockedCarNum() const;

private:
    Car* Browse(int step);
    Car* FirstOffered();
};
