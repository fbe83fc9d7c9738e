/*
 * Keeps each list in a function-local static, built on the first call and shared by reference
 * afterwards. Reordering entries would change what a stored index means.
 */
#include "screens/menu/SettingChoices.h"

const std::vector<std::string>& SettingChoices::CameraNames() {
    static const std::vector<std::string> names{"Cockpit", "Chase", "High chase", "Far chase"};
    return names;
}

const std::vector<std::string>& SettingChoices::ControlNames() {
    static const std::vector<std::string> names{"Tilt", "Buttons", "Wheel"};
    return names;
}
