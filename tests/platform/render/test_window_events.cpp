/*
 * Pushes synthetic SDL events and checks what the engine makes of them: key, mouse, touch and
 * gamepad state in Input, focus, pause and quit for the game, and full screen on the window. An
 * event goes from Push into SDL's queue, is read by window().PumpEvents(), and input is then
 * applied by a driver frame. The input tests therefore go through Deliver, while the focus, quit
 * and full-screen tests only pump.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "tests/platform/render/WindowFixture.h"

namespace {
// Events go in through SDL's own queue, as the window system would deliver them.
class WindowEventsTest : public WindowTest {
protected:
    // Takes the id from the window whose GL context is current on this thread, so that context
    // must be current when an event is built.
    static Uint32 WindowId() { return SDL_GetWindowID(SDL_GL_GetCurrentWindow()); }
    // SDL copies the event into its queue, so callers may change the same struct and push it
    // again. The call returns 1 when queued, 0 when a filter dropped the event and a negative
    // value on error. ASSERT leaves only this function; the calling test carries on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PushWindow(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = what;
        Push(e);
    }
    // Delivers what was pushed and runs a frame so Input applies it.
    void Deliver() {
        window().PumpEvents();
        driver.Step(1);
    }
};

struct FocusProbe : Behaviour {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
    long Count(const std::string& c) const { return std::count(calls.begin(), calls.end(), c); }
};

TEST_F(WindowEventsTest, KeysReachInput) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = WindowId();
    e.key.keysym.sym = SDLK_LEFT;
    Push(e);
    e.key.keysym.sym = SDLK_d;
    Push(e);
    Deliver();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    // The struct still holds SDLK_d from the second push, so this releases D alone. The left arrow
    // gets no key-up and must still read as held a frame later.
    e.type = SDL_KEYUP;
    Push(e);
    Deliver();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
}

TEST_F(WindowEventsTest, MouseArrivesWithABottomLeftOrigin) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = WindowId();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 10;
    Push(e);
    e.button.button = SDL_BUTTON_RIGHT;
    Push(e);
    Deliver();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // SDL counts rows down from the top and Input counts up from the bottom, so row 10 becomes
    // kHeight - 1 - 10 and the top row 0 would become kHeight - 1.
    EXPECT_EQ(Input::mousePosition(), Vector3(30, kHeight - 1 - 10, 0));
    ASSERT_FALSE(Input::pointerEvents().empty());
    EXPECT_EQ(Input::pointerEvents()[0].type, PointerEvent::Type::Down);
    // The mouse uses -1, which keeps it apart from finger ids, which start at 0.
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, -1);
}

// SDL gives finger positions as fractions of the window with y down, so y = 0.25 lands at 0.75 of
// the height. Its finger ids are arbitrary numbers and are mapped in order of arrival: 9001
// becomes 0 and 77 becomes 1.
TEST_F(WindowEventsTest, FingersBecomePointersWithSmallIds) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 9001;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    Push(e);
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.1f;
    Push(e);
    Deliver();
    const auto& ev = Input::pointerEvents();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].pointerId, 0);
    EXPECT_EQ(ev[1].pointerId, 1);
    EXPECT_NEAR(ev[0].position.x, kWidth * 0.5f, 1e-3f);
    EXPECT_NEAR(ev[0].position.y, kHeight * 0.75f, 1e-3f);
    EXPECT_FALSE(Input::GetMouseButton(0));   // touches are not the mouse

    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 9001;
    Push(e);
    Deliver();
    e.type = SDL_FINGERDOWN;
    // Finger 77 is still down and holds id 1, so this new finger can only get 0 if lifting 9001
    // gave that id back.
    e.tfinger.fingerId = 5;
    Push(e);
    Deliver();
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].pointerId, 0);   // the freed id is taken again
}

TEST_F(WindowEventsTest, GamepadAxesAndButtons) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downward, so Input flips the sign: -32768 reads as +1. The positive end
    // stops at 32767, and that too must read as exactly 1.
    e.caxis.value = -32768;   // stick pushed up
    Push(e);
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    Push(e);
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    Push(b);
    Deliver();
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::RightTrigger), 1.0f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::Start));
}

TEST_F(WindowEventsTest, FocusMinimiseAndCloseReachTheGame) {
    auto* probe = GameObject::Create("probe")->AddComponent<FocusProbe>();
    driver.Step(1);
    // Drops whatever calls the probe got while starting, so the list compared below holds only
    // those caused by the pushed events.
    probe->calls.clear();
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // No driver frame runs in this test after the probe is set up, so the focus and pause calls
    // have to be made from within PumpEvents.
    window().PumpEvents();
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(window().minimized());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    window().PumpEvents();
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(window().minimized());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);   // already focused: not told again
    window().PumpEvents();
    EXPECT_EQ(probe->Count("focus"), 1);

    EXPECT_FALSE(Application::quitRequested());
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);
    window().PumpEvents();
    EXPECT_TRUE(Application::quitRequested());
    // Clears the request so that it does not outlast this test.
    Application::ResetQuit();
}

TEST_F(WindowEventsTest, F11AndScreenFullScreenToggleTheWindow) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = WindowId();
    e.key.keysym.sym = SDLK_F11;
    Push(e);
    window().PumpEvents();
    EXPECT_TRUE(window().fullscreen());
    EXPECT_TRUE(Screen::fullScreen());
    // The event is otherwise the same F11 key-down, so if repeats counted, this one would switch
    // back to a window and the next check would fail.
    e.key.repeat = 1;   // holding the key does not toggle again
    Push(e);
    window().PumpEvents();
    EXPECT_TRUE(window().fullscreen());

    Screen::fullScreen(false);   // the game's own switch
    // The game's request takes effect on the window at the pump.
    window().PumpEvents();
    EXPECT_FALSE(window().fullscreen());
    // The window system may restore the size some time after the switch, so this waits for it
    // instead of checking once.
    EXPECT_TRUE(PumpUntil([] { return Screen::width() == kWidth && Screen::height() == kHeight; }));
}
}  // namespace
