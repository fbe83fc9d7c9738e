#pragma once
// The player's settings as stored. The keys are those of existing saves; booleans are
// stored as "true"/"false" through Prefs.
#include <cstdint>

struct Set {
    static constexpr const char* STR_MUTE = "Mute";
    static constexpr const char* STR_MIRRORS = "STR_MIRRORS";
    static constexpr const char* STR_CONTROL = "STR_CONTROL";
    static constexpr const char* STR_CAMERA = "STR_CAMERA";

    // Steering: tilting the device, on-screen arrow buttons, the on-screen wheel.
    static constexpr int32_t kControlTypes = 3;
    // Camera positions of a run (the car's two mounts, the chase mount, the car's third).
    static constexpr int32_t kCameraPoints = 4;

    bool mute = false;          // all game sound muted
    bool useMirrors = true;     // rear-view mirrors shown in runs
    int32_t controlType = 0;    // 0 tilt, 1 arrow buttons, 2 steering wheel
    int32_t cameraPoint = 0;    // 0 … 3

    static bool ValidControlType(int32_t value) { return value >= 0 && value < kControlTypes; }
    static bool ValidCameraPoint(int32_t value) { return value >= 0 && value < kCameraPoints; }

    // Reads the store; a missing key gives the default above. A stored control type or
    // camera point out of range (a damaged save) reads as 0 and is logged, since a run
    // indexes its controls and camera mounts with them.
    static Set Read();
};
