#pragma once
// Keyboard, mouse/touch, gamepad and tilt as the game reads them. The window (or a test,
// or the headless runner) feeds raw events; the input module applies them at the start
// of each frame's input phase, so GetKeyDown/GetKeyUp hold for exactly one frame.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

enum class KeyCode {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class GamepadButton { A = 0, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count };
enum class GamepadAxis { LeftX = 0, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// One pointer (mouse or finger) event in screen pixels, origin at the bottom left, y up.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    int pointerId = 0;   // -1 for the mouse's left button, fingers from 0
    Vector2 position;
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static bool GetGamepadButton(GamepadButton b);
    static bool GetGamepadButtonDown(GamepadButton b);
    static float GetGamepadAxis(GamepadAxis a);   // sticks -1..1 (y up), triggers 0..1
    static bool gamepadConnected();
    // "Horizontal" / "Vertical": arrows or A/D, W/S, or the left stick; -1..1.
    static float GetAxis(const std::string& name);
    // The device tilt in g. A desktop has no sensor: the steering keys (A / D, the left and
    // right arrows) lean a virtual device smoothly, 0.25 g while held, easing at 1.25 g a
    // second each frame; the left stick's deflection reads as a tilt in g, and Q / E tip
    // it by 0.5 g at once.
    static Vector3 acceleration();

    // Pointer events of this frame, in arrival order (the UI's event system reads them).
    static const std::vector<PointerEvent>& pointerEvents();
    // Changes whenever a key, mouse or gamepad button's held state or an axis reading
    // changes (and on Reset): what is derived from them only needs looking at again then.
    static uint64_t heldVersion();

    // ---- feeding (window, tests, headless runner) ----
    static void FeedKey(KeyCode k, bool down);
    static void FeedMouseButton(int button, bool down, Vector2 position);
    static void FeedMouseMove(Vector2 position);
    static void FeedPointer(const PointerEvent& e);
    static void FeedGamepadButton(GamepadButton b, bool down);
    static void FeedGamepadAxis(GamepadAxis a, float value);
    static void SetGamepadConnected(bool connected);
    // Applies the fed events: called once per frame before the UI's pointer handling.
    static void BeginFrame();
    static void Reset();
};
