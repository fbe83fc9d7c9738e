/*
 * Turns keys and gamepad inputs into presses on bound widgets, using a table of named slots kept
 * in one static State. Bind and SetInputs edit the table; Update compares what each slot's inputs
 * read now with its stored `held` and sends only the changes to EventSystem, under a pointer id
 * derived from the slot's index. A version number from Input lets Update and anyHeld skip the scan
 * while nothing has changed, so an edit to names or inputs has to mark the state stale.
 */
#include "platform/ui/VirtualControls.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace {
using CI = ControlInput;

// `held` follows the inputs and `pressed` the widget: a key held with no widget bound, or with an
// inactive one, sets just the first, so letting go then sends no release.
struct Slot {
    VirtualControls::Control control;
    Ref<GameObject> widget;
    bool held = false;      // an input was held at the last update
    bool pressed = false;   // the widget is pressed by this control
};

struct State {
    std::vector<Slot> slots;
    // The inputs and the table as the last update saw them; while both stay, every
    // slot's `held` is still what its inputs read.
    uint64_t seenInput = 0;
    // Starts true so that the first update scans the table whatever the version number is.
    bool stale = true;
    bool anyHeld = false;
};

bool Current(const State& s) { return !s.stale && s.seenInput == Input::heldVersion(); }

std::vector<Slot> FromDefaults() {
    std::vector<Slot> slots;
    for (const auto& c : VirtualControls::Defaults()) slots.push_back({c, nullptr, false, false});
    return slots;
}

State& S() {
    static State s{FromDefaults()};
    return s;
}

// Each control presses with a pointer of its own, well away from the mouse and fingers.
int PointerIdOf(size_t index) { return -1000 - static_cast<int>(index); }

long IndexOf(const std::string& name) {
    auto& slots = S().slots;
    auto it = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.control.name == name; });
    return it == slots.end() ? -1 : it - slots.begin();
}

// Slots are appended and, short of Reset, not removed, so an index, and the pointer id made from
// it, stays with its name: index 2 keeps -1002.
size_t IndexOrAdd(const std::string& name) {
    long i = IndexOf(name);
    if (i >= 0) return static_cast<size_t>(i);
    S().slots.push_back({{name, {}}, nullptr, false, false});
    S().stale = true;
    return S().slots.size() - 1;
}

bool AnyHeld(const std::vector<ControlInput>& inputs) {
    return std::any_of(inputs.begin(), inputs.end(), [](const ControlInput& in) { return in.held(); });
}
}  // namespace

// One input may serve several names, since each slot reads its own list: Escape holds both Pause
// and Cancel, and gamepad A both Boost and Submit.
const std::vector<VirtualControls::Control>& VirtualControls::Defaults() {
    static const std::vector<Control> table = {
        {"Left", {CI::Key(KeyCode::A), CI::Key(KeyCode::LeftArrow), CI::AxisBelow(GamepadAxis::LeftX, -0.5f),
                  CI::Button(GamepadButton::DPadLeft)}},
        {"Right", {CI::Key(KeyCode::D), CI::Key(KeyCode::RightArrow), CI::AxisAbove(GamepadAxis::LeftX, 0.5f),
                   CI::Button(GamepadButton::DPadRight)}},
        {"Throttle", {CI::Key(KeyCode::W), CI::Key(KeyCode::UpArrow), CI::AxisAbove(GamepadAxis::RightTrigger, 0.3f)}},
        {"Brake", {CI::Key(KeyCode::S), CI::Key(KeyCode::DownArrow), CI::AxisAbove(GamepadAxis::LeftTrigger, 0.3f)}},
        {"Boost", {CI::Key(KeyCode::Space), CI::Button(GamepadButton::A)}},
        {"Horn", {CI::Key(KeyCode::H), CI::Button(GamepadButton::B)}},
        {"Camera", {CI::Key(KeyCode::C), CI::Button(GamepadButton::Y)}},
        {"Pause", {CI::Key(KeyCode::Escape), CI::Button(GamepadButton::Start)}},
        {"Submit", {CI::Key(KeyCode::Return), CI::Button(GamepadButton::A)}},
        {"Cancel", {CI::Key(KeyCode::Escape), CI::Button(GamepadButton::B)}},
        // Menu moves: the arrows, not A/D and W/S, so typing a letter never moves a menu.
        {"NavigateLeft", {CI::Key(KeyCode::LeftArrow), CI::Button(GamepadButton::DPadLeft),
                          CI::AxisBelow(GamepadAxis::LeftX, -0.5f)}},
        {"NavigateRight", {CI::Key(KeyCode::RightArrow), CI::Button(GamepadButton::DPadRight),
                           CI::AxisAbove(GamepadAxis::LeftX, 0.5f)}},
        {"NavigateUp", {CI::Key(KeyCode::UpArrow), CI::Button(GamepadButton::DPadUp),
                        CI::AxisAbove(GamepadAxis::LeftY, 0.5f)}},
        {"NavigateDown", {CI::Key(KeyCode::DownArrow), CI::Button(GamepadButton::DPadDown),
                          CI::AxisBelow(GamepadAxis::LeftY, -0.5f)}},
        // Held with Shift, Tab goes backwards.
        {"NavigateNext", {CI::Key(KeyCode::Tab), CI::Button(GamepadButton::RightShoulder)}},
        {"NavigatePrevious", {CI::Button(GamepadButton::LeftShoulder)}},
    };
    return table;
}

// Binding the same widget again changes nothing and leaves a press running. A widget bound when
// its input was already down at the last update isn't pressed until the input is let go and held
// again, because Update acts on changes of `held`.
void VirtualControls::Bind(const std::string& name, GameObject* widget) {
    size_t i = IndexOrAdd(name);
    if (S().slots[i].widget.get() == widget) return;
    Unbind(name);
    S().slots[i].widget = widget;
}

void VirtualControls::Unbind(const std::string& name) {
    long i = IndexOf(name);
    if (i < 0) return;
    Slot& slot = S().slots[static_cast<size_t>(i)];
    // The slot is settled before the event system is called, so `slot` isn't used after a call
    // whose handlers could grow the table and move it.
    slot.widget = nullptr;
    if (!slot.pressed) return;
    slot.pressed = false;
    EventSystem::CancelPointer(PointerIdOf(static_cast<size_t>(i)));
}

GameObject* VirtualControls::bound(const std::string& name) {
    long i = IndexOf(name);
    return i < 0 ? nullptr : S().slots[static_cast<size_t>(i)].widget.get();
}

bool VirtualControls::IsBound(const GameObject* widget) {
    if (!widget) return false;
    const auto& slots = S().slots;
    return std::any_of(slots.begin(), slots.end(), [widget](const Slot& s) { return s.widget.get() == widget; });
}

bool VirtualControls::held(const std::string& name) {
    long i = IndexOf(name);
    return i >= 0 && AnyHeld(S().slots[static_cast<size_t>(i)].control.inputs);
}

bool VirtualControls::anyHeld() {
    const State& s = S();
    // The stored answer dates from the last update; if the inputs or the table changed since, they
    // are read afresh.
    if (Current(s)) return s.anyHeld;
    return std::any_of(s.slots.begin(), s.slots.end(), [](const Slot& slot) { return AnyHeld(slot.control.inputs); });
}

void VirtualControls::SetInputs(const std::string& name, std::vector<ControlInput> inputs) {
    S().slots[IndexOrAdd(name)].control.inputs = std::move(inputs);
    S().stale = true;
}

// The reference points into the table, so don't keep it past a new name or a Reset. An unknown
// name gives a shared empty list.
const std::vector<ControlInput>& VirtualControls::inputs(const std::string& name) {
    static const std::vector<ControlInput> none;
    long i = IndexOf(name);
    return i < 0 ? none : S().slots[static_cast<size_t>(i)].control.inputs;
}

void VirtualControls::Reset() { S() = State{FromDefaults()}; }

void VirtualControls::Update() {
    if (Current(S())) return;   // no slot's inputs can read otherwise than last time
    // Marked current before the loop, so a handler that adds a name or replaces inputs sets
    // `stale` again and the next update rescans.
    S().stale = false;
    S().seenInput = Input::heldVersion();
    // Handlers run inside the loop and may bind new names: index, never hold a Slot&.
    for (size_t i = 0; i < S().slots.size(); ++i) {
        bool now = AnyHeld(S().slots[i].control.inputs);
        if (now == S().slots[i].held) continue;
        S().slots[i].held = now;
        GameObject* widget = S().slots[i].widget.get();
        if (now && widget && widget->activeInHierarchy()) {
            // Set before the press goes out, so a handler that unbinds this name finds `pressed`
            // and cancels the pointer.
            S().slots[i].pressed = true;
            EventSystem::PressObject(PointerIdOf(i), widget);
        } else if (!now && S().slots[i].pressed) {
            S().slots[i].pressed = false;
            EventSystem::ReleaseObject(PointerIdOf(i), widget);
        }
    }
    const auto& slots = S().slots;
    S().anyHeld = std::any_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.held; });
}
