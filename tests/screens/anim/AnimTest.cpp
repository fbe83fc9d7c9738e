/*
 * Adds the real-time clock and the animation kit to the screens fixture, with helpers that make
 * widgets at the canvas centre.
 */
#include "tests/screens/anim/AnimTest.h"

#include "platform/core/Time.h"
#include "screens/ScreenLayout.h"

void AnimTest::SetUp() {
    ScreensTest::SetUp();
    GameObject::Create("TimeZO")->AddComponent<TimeZO>();
    kit = GameObject::Create("UIAnimation")->AddComponent<UIAnimation>();
}

Image* AnimTest::MakeImage(const std::string& name, Vector2 offset) {
    return ScreenLayout::AddImage(name, ui, ScreenLayout::Centre, offset, {100, 100});
}

Text* AnimTest::MakeText(const std::string& name, const std::string& text) {
    return ScreenLayout::AddText(name, ui, text, ScreenLayout::Centre, {0, 0}, {200, 60}, 14);
}

void AnimTest::RunFrozen(double seconds) {
    // Saved rather than taken to be 1, so a test that already changed the scale keeps its value.
    float scale = Time::timeScale();
    Time::timeScale(0);
    Run(seconds);
    Time::timeScale(scale);
}
