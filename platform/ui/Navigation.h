#pragma once
// Which selectables keys and gamepads can reach, and where a move from one lands.
//
// A selectable is navigable when a pointer could click it: enabled on an active object
// under an enabled canvas, interactable, and its middle (or that of its tinted part) on
// the screen and not covered there by anything a pointer would hit first. So a dialog's
// dimmed backdrop, a loading overlay or an open drop-down list keeps the keys inside it,
// as it keeps the mouse. Widgets bound to a virtual control are left out: their own keys
// drive them (the HUD's buttons, while the arrows steer).
//
// Moves are automatic, by screen position: the nearest navigable widget in that
// direction, judged centre to centre. Widgets in line come first (in the same row for a
// move left or right: overlapping it across the move), then those whose centre lies within
// 45 degrees of the direction, then any ahead; so Right along a row of tiles stays in the
// row rather than dropping to a nearer button of the row below. Next and previous walk
// reading order (rows top to bottom, each row left to right) and wrap.
#include <vector>

#include "platform/math/Rect.h"

class GameObject;
class Selectable;

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3 };

class Navigation {
public:
    static bool IsNavigable(const Selectable* s);
    // Every navigable selectable: canvases from the bottom up, each in draw order.
    static std::vector<Selectable*> Navigables();
    // The first navigable one, in draw order, of the topmost canvas that has any; null
    // when nothing on the screen is navigable.
    static Selectable* First();
    // The target of a move from `from`; null when nothing lies that way.
    static Selectable* Find(const Selectable* from, MoveDirection dir);
    // What Cancel works: the last in draw order of the navigable cancel buttons
    // (Button::isCancel) and the enabled BackActions under enabled canvases with a
    // navigable widget below them (their screen is open and not covered); null if none.
    static GameObject* BackTarget();
    // The one after (before) `from` in reading order, wrapping; `from` itself when alone.
    static Selectable* Next(const Selectable* from, bool backwards);

    // Where it is, in screen pixels.
    static Rect ScreenRect(const Selectable* s);
    static std::vector<Selectable*> ReadingOrder(std::vector<Selectable*> items);
};
