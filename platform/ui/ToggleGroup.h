#pragma once
// Radio buttons: at most one of its toggles is on; with allowSwitchOff false, the one
// that is on cannot be clicked off.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void allowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off because `t` went on.
    void NotifyToggleOn(Toggle* t, bool notify = true);

private:
    std::vector<Toggle*> Toggles() const;
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};
