/*
 * Builds the settings from the stored preferences, passing the two numeric ones through a range
 * check before a run can index with them.
 */
#include "progress/Set.h"

#include <string>

#include "platform/core/Debug.h"
#include "progress/Prefs.h"

namespace {
// A missing key reads 0, which both checks accept, so only a bad stored value is logged.
int32_t ReadIndex(const char* key, bool (*valid)(int32_t)) {
    int32_t value = Prefs::GetInt(key, 0);
    if (valid(value)) return value;
    Debug::LogError(std::string("Set: the stored ") + key + " " + std::to_string(value) +
                    " is out of range; it reads as 0");
    return 0;
}
}  // namespace

Set Set::Read() {
    Set s;
    s.mute = Prefs::GetBool(STR_MUTE, s.mute);
    s.useMirrors = Prefs::GetBool(STR_MIRRORS, s.useMirrors);
    s.controlType = ReadIndex(STR_CONTROL, &ValidControlType);
    s.cameraPoint = ReadIndex(STR_CAMERA, &ValidCameraPoint);
    return s;
}
