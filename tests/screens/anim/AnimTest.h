#pragma once
// A scene with the animation kit and the real-time clock, and widgets to animate on the
// screens canvas.
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/anim/TimeZO.h"
#include "screens/anim/UIAnimation.h"
#include "tests/screens/ScreensTest.h"

class AnimTest : public ScreensTest {
protected:
    void SetUp() override;

    // A 100 × 100 image at the canvas centre, `offset` away.
    Image* MakeImage(const std::string& name, Vector2 offset = {0, 0});
    Text* MakeText(const std::string& name, const std::string& text = "");
    // Runs `seconds` of frames at 60 frames a second.
    void Run(double seconds) { driver.RunFor(seconds); }
    // The same with the run frozen (time scale 0), restoring the time scale after.
    void RunFrozen(double seconds);

    UIAnimation* kit = nullptr;
};
