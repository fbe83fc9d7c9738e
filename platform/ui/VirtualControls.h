#pragma once
// Named on-screen controls that keys and gamepads can hold: while any input of a name is
// held, the widget bound to that name is pressed through the same handlers as a finger
// on it (so held buttons hold), and released, with a click, when the last input lets go.
// Each name has its own pointer, so a key and a finger on one widget do not interfere.
// Names no widget is bound to are plain held inputs: menu navigation reads its moves,
// Submit and Cancel from here, so every key of the game is in one table.
//
// The event system updates the controls each frame right after the pointer events.
#include <string>
#include <vector>

#include "platform/ui/ControlInput.h"

class GameObject;

class VirtualControls {
public:
    struct Control {
        std::string name;
        std::vector<ControlInput> inputs;
    };
    // The controls a fresh start has, with their inputs (the one table to change them in).
    static const std::vector<Control>& Defaults();

    // Binds `widget` to a name, replacing (and releasing) the widget bound before.
    static void Bind(const std::string& name, GameObject* widget);
    // Releases a held widget without a click.
    static void Unbind(const std::string& name);
    static GameObject* bound(const std::string& name);
    // Some name is bound to `widget` (keys already drive it, so navigation leaves it out).
    static bool IsBound(const GameObject* widget);
    // Any of the name's inputs is held.
    static bool held(const std::string& name);
    // Any input of any control is held.
    static bool anyHeld();

    // Replaces a control's inputs (a new name becomes a control).
    static void SetInputs(const std::string& name, std::vector<ControlInput> inputs);
    static const std::vector<ControlInput>& inputs(const std::string& name);
    // Back to the default table, every binding dropped.
    static void Reset();

    // Presses and releases bound widgets from the inputs (the event system calls it).
    static void Update();
};
