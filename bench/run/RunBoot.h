#pragma once
// The real run scene for benchmarks, booted the way `rushlane sim` boots it: a fresh
// preferences folder, silent sound, the host stand-in, the simulated ad network, consent
// accepted, "Start" → "Garage" → the chosen map's run scene, driven by the runner's own
// player holding the throttle, until the spawners have put their cars on the road.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/HeadlessDriver.h"
#include "platform/core/Object.h"
#include "progress/ModeType.h"

class SimDriver;

class RunBoot {
public:
    // `fps` 50 makes every frame of the clock carry exactly one fixed step.
    RunBoot(int32_t map, ::ModeType mode, uint64_t seed, int fps);
    ~RunBoot();
    RunBoot(const RunBoot&) = delete;
    RunBoot& operator=(const RunBoot&) = delete;

    // False, with a reason, when some stage did not happen.
    bool ok() const { return error_ == nullptr; }
    const char* error() const { return error_; }
    // Traffic cars on the road now.
    static int32_t CarsOnRoad();
    // Takes waiting cars of the pool onto the lanes ahead of the player car until `cars`
    // are on the road (the spawners alone keep fewer at full speed); the player's own lane
    // stays clear. Places them in a fixed pattern, so runs repeat.
    void TopUpTraffic(int32_t cars);

    HeadlessDriver clock;

private:
    std::filesystem::path dir_;
    Ref<SimDriver> driver_;
    const char* error_ = nullptr;
    int32_t placed_ = 0;
};
