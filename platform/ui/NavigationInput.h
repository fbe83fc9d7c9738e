#pragma once
// Keys and gamepads working the UI, read from the virtual controls of the same names:
// NavigateLeft / Right / Up / Down move the selection by screen position, NavigateNext
// (Tab) and NavigatePrevious (Shift+Tab) step through reading order (see Navigation.h).
// Submit presses the selected widget and releases it when let go, through the handlers a
// finger uses: a click for buttons and toggles, a hold for hold buttons. Cancel goes
// back on the topmost open screen (Navigation::BackTarget): it clicks that screen's cancel
// button (Button::isCancel) as Submit would, or runs its BackAction when let go.
// A name that is bound to a widget is left to that binding.
//
// With nothing valid selected, the first move or Submit only selects: the first widget of
// the topmost canvas, so a panel that has just opened can be worked at once. Once keys are
// in use they stay so: when the selected widget goes with its page, the first widget left
// is selected. With nothing navigable on the screen these inputs do nothing, so the same
// keys and buttons drive.
//
// A dialog opens with its default button (Button::isDefault) selected: the update after
// keys can first reach it, it takes the selection, so one Submit answers the dialog.
//
// A held move repeats after kRepeatDelay, then every kRepeatInterval, on real time (menus
// work with the game frozen). Only a press that found something to select repeats: an
// arrow held for steering when a screen opens moves nothing until it is pressed anew.
class NavigationInput {
public:
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.12;
    // The pointers Submit and Cancel press with, apart from the mouse, fingers and the
    // virtual controls' own.
    static constexpr int kSubmitPointer = -900;
    static constexpr int kCancelPointer = -901;

    // Reads this frame's inputs; the event system calls it after the virtual controls.
    // First it drops a selection that is no longer active and interactable; the frame
    // after a selected widget went, the first widget on the screen (if any) is selected.
    static void Update();
    // Forgets held inputs and presses (tests, scene resets).
    static void Reset();
};
