#pragma once
// The desktop's stand-in for a phone's system sheets: a line of text along the bottom of
// the screen, over every scene, for a few seconds of real time (it shows through a
// paused run). Installed with the event system as the handler of Application's notices.
#include <string>

#include "platform/core/Behaviour.h"

class DesktopNotice : public Behaviour {
public:
    static constexpr float kSeconds = 8.0f;

    // Routes Application::ShowNotice here.
    static void Install();
    // Shows `text` (replacing a notice still up) for kSeconds.
    static void Show(const std::string& text);
    // The notice up now; empty when none.
    static std::string current();

    void Update() override;
    void OnGUI() override;

private:
    std::string text_;
    float left_ = 0.0f;   // real seconds still to show
};
