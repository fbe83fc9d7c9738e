#pragma once
// The entries of the camera and control drop-downs, in index order: the one place that
// names what each stored index means, for every screen that offers the choice.
//   camera point 0: the driver's (or rider's) eye, 1: just behind the car, 2: the road's
//   high chase mount above and behind, 3: the car's far mount, higher and further back;
//   control type 0: tilting the device, 1: the on-screen arrows, 2: the on-screen wheel.
#include <string>
#include <vector>

class SettingChoices {
public:
    static const std::vector<std::string>& CameraNames();
    static const std::vector<std::string>& ControlNames();
};
