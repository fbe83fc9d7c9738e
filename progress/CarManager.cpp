/*
 * Builds the car list once and moves a raw pointer through it as the player browses. Building a
 * Car reads the sheet, so GameDataGet must come first; the constructor then picks a current car
 * that has rows, if there is one. Browsing walks in a circle from that pointer, so the list must
 * not grow or be reordered while currentCar points into it.
 */
#include "progress/CarManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "progress/GameDataGet.h"

CarManager* CarManager::Instance = nullptr;

CarManager::CarManager(int32_t count) {
    Instance = this;
    if (count <= 0) {
        Debug::LogError("CarManager: there are no car templates; the garage has no car to show");
        return;
    }
    cars.reserve(static_cast<size_t>(count));   // currentCar points into the list
    for (int32_t k = 0; k < count; ++k) cars.emplace_back(k, CarTemplateDefaults::BodyColor(k));
    // This setter also saves the flag, so car 0 is opened in the store on every launch.
    cars.front().Locked(false);
    currentCar = cars.front().Offered() ? &cars.front() : FirstOffered();
    // Even with no car on offer, car 0 becomes current, so the colour below has a car to read.
    if (!currentCar) currentCar = &cars.front();
    currentColor = currentCar->color;

    if (GameDataGet* data = GameDataGet::Instance; data && data->carInfoSet)
        for (const auto& row : data->carInfoSet->CarInfoConfigs)
            if (row.carid < 0 || row.carid >= count) {
                Debug::LogWarning(std::string(GameDataGet::CarSheetName) + " has rows for carid " +
                                  std::to_string(row.carid) + " but no such car template; they are ignored");
                // One warning is enough; further unknown ids are not listed.
                break;
            }
}

CarManager::~CarManager() {
    if (Instance == this) Instance = nullptr;
}

Car* CarManager::FirstOffered() {
    auto it = std::find_if(cars.begin(), cars.end(), [](const Car& c) { return c.Offered(); });
    return it == cars.end() ? nullptr : &*it;
}

Car* CarManager::Browse(int step) {
    if (cars.empty()) return nullptr;
    if (!currentCar) {
        currentCar = FirstOffered();
        return currentCar ? currentCar : (currentCar = &cars.front());
    }
    const int n = static_cast<int>(cars.size());
    int i = static_cast<int>(currentCar - cars.data());
    for (int tried = 0; tried < n; ++tried) {
        // Adding n keeps the dividend from going negative: with 12 cars, stepping -1 from 0 gives
        // (0 - 1 + 12) % 12 = 11. The last of the n tries lands on the starting car again.
        i = (i + step + n) % n;
        if (cars[static_cast<size_t>(i)].Offered()) return currentCar = &cars[static_cast<size_t>(i)];
    }
    return currentCar;   // nothing else to offer
}

Car* CarManager::GetNextCar() { return Browse(+1); }
Car* CarManager::GetPreCar() { return Browse(-1); }

int32_t CarManager::UnLockedCarNum() const {
    return static_cast<int32_t>(std::count_if(cars.begin(), cars.end(), [](const Car& c) { return !c.Locked(); }));
}
