#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/Time.h"

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);
constexpr int kMouseButtons = 3;
constexpr float kDeadZone = 0.15f;
// A desktop has no tilt sensor: the steering keys lean a virtual device instead, easing
// towards this tilt (g) while held and back to level when let go, at kKeyTiltRate g a
// second. Full lock of the tilt steering is 0.2 g, so a held key reaches it in 0.16 s.
constexpr float kKeyTilt = 0.25f;
constexpr float kKeyTiltRate = 1.25f;

struct Edges {
    bool held = false, down = false, up = false;
};

struct InputState {
    std::array<Edges, kKeys> keys{};
    std::array<bool, kKeys> fedKeys{};
    std::array<bool, kKeys> tappedKeys{};   // went down since the last frame
    std::array<Edges, kButtons> pad{};
    std::array<bool, kButtons> fedPad{};
    std::array<bool, kButtons> tappedPad{};
    std::array<float, kAxes> axes{};
    std::array<Edges, kMouseButtons> mouse{};
    std::array<bool, kMouseButtons> fedMouse{};
    Vector2 mouse_pos;
    std::vector<PointerEvent> queued, frame;
    bool connected = false;
    float keyTilt = 0.0f;   // g: the virtual device's lean from the steering keys
    bool fed = false;       // a key or button was fed since the last frame
    bool settled = true;    // the last frame left every held state as fed, with no edges
};
uint64_t g_heldVersion = 0;   // outlives Reset, so a reader never sees an old value again
InputState& St() {
    static InputState s;
    return s;
}

void Apply(Edges& e, bool fed) {
    e.down = fed && !e.held;
    e.up = !fed && e.held;
    e.held = fed;
}

// Applies a frame's input; true when some held state changed. `settled` says whether the
// next frame, if nothing is fed, would leave everything as it is.
bool ApplyAll(InputState& s, bool& settled) {
    bool changed = false;
    settled = true;
    auto apply = [&](Edges& e, bool tapped, bool fed) {
        const bool was = e.held;
        Apply(e, tapped || fed);
        changed |= e.held != was;
        settled = settled && !e.down && !e.up && e.held == fed;
    };
    for (size_t i = 0; i < kKeys; ++i) apply(s.keys[i], std::exchange(s.tappedKeys[i], false), s.fedKeys[i]);
    for (size_t i = 0; i < kButtons; ++i) apply(s.pad[i], std::exchange(s.tappedPad[i], false), s.fedPad[i]);
    for (size_t i = 0; i < static_cast<size_t>(kMouseButtons); ++i) apply(s.mouse[i], false, s.fedMouse[i]);
    return changed;
}

size_t K(KeyCode k) { return std::min(static_cast<size_t>(k), kKeys - 1); }
bool ValidMouse(int b) { return b >= 0 && b < kMouseButtons; }

float DeadZone(float v) { return std::fabs(v) < kDeadZone ? 0.0f : v; }
float Keys(KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
    float v = 0;
    if (Input::GetKey(neg1) || Input::GetKey(neg2)) v -= 1;
    if (Input::GetKey(pos1) || Input::GetKey(pos2)) v += 1;
    return v;
}

void EaseKeyTilt(InputState& s, float dt) {
    // The steering keys of every control scheme.
    const float target = kKeyTilt * Keys(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    const float step = kKeyTiltRate * dt;
    s.keyTilt = std::fabs(target - s.keyTilt) <= step ? target : s.keyTilt + (target > s.keyTilt ? step : -step);
}
}  // namespace

bool Input::GetKey(KeyCode k) { return St().keys[K(k)].held; }
bool Input::GetKeyDown(KeyCode k) { return St().keys[K(k)].down; }
bool Input::GetKeyUp(KeyCode k) { return St().keys[K(k)].up; }
bool Input::GetMouseButton(int b) { return ValidMouse(b) && St().mouse[static_cast<size_t>(b)].held; }
bool Input::GetMouseButtonDown(int b) { return ValidMouse(b) && St().mouse[static_cast<size_t>(b)].down; }
bool Input::GetMouseButtonUp(int b) { return ValidMouse(b) && St().mouse[static_cast<size_t>(b)].up; }
Vector3 Input::mousePosition() { return {St().mouse_pos.x, St().mouse_pos.y, 0}; }
bool Input::GetGamepadButton(GamepadButton b) { return St().pad[static_cast<size_t>(b)].held; }
bool Input::GetGamepadButtonDown(GamepadButton b) { return St().pad[static_cast<size_t>(b)].down; }
float Input::GetGamepadAxis(GamepadAxis a) { return St().axes[static_cast<size_t>(a)]; }
bool Input::gamepadConnected() { return St().connected; }

float Input::GetAxis(const std::string& name) {
    if (name == "Horizontal") {
        float v = Keys(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
        return std::clamp(v + DeadZone(GetGamepadAxis(GamepadAxis::LeftX)), -1.0f, 1.0f);
    }
    if (name == "Vertical") {
        float v = Keys(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
        return std::clamp(v + DeadZone(GetGamepadAxis(GamepadAxis::LeftY)), -1.0f, 1.0f);
    }
    return 0.0f;
}

Vector3 Input::acceleration() {
    // The left stick's deflection reads as the tilt itself, in g; Q and E tip the device
    // by half a g at once.
    float x = St().keyTilt + DeadZone(GetGamepadAxis(GamepadAxis::LeftX));
    if (GetKey(KeyCode::Q)) x -= 0.5f;
    if (GetKey(KeyCode::E)) x += 0.5f;
    // A phone held flat in landscape reads about -1 g on z.
    return {std::clamp(x, -1.0f, 1.0f), 0.0f, -1.0f};
}

const std::vector<PointerEvent>& Input::pointerEvents() { return St().frame; }

uint64_t Input::heldVersion() { return g_heldVersion; }

void Input::FeedKey(KeyCode k, bool down) {
    St().fed = true;
    St().fedKeys[K(k)] = down;
    if (down) St().tappedKeys[K(k)] = true;
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    if (!ValidMouse(button)) return;
    St().fed = true;
    St().fedMouse[static_cast<size_t>(button)] = down;
    St().mouse_pos = position;
    if (button == 0) FeedPointer({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, -1, position});
}

void Input::FeedMouseMove(Vector2 position) {
    St().mouse_pos = position;
    FeedPointer({PointerEvent::Type::Move, -1, position});
}

void Input::FeedPointer(const PointerEvent& e) {
    auto& q = St().queued;
    // Moves between other events collapse into the latest one.
    if (e.type == PointerEvent::Type::Move && !q.empty() && q.back().type == PointerEvent::Type::Move &&
        q.back().pointerId == e.pointerId) {
        q.back() = e;
        return;
    }
    q.push_back(e);
}

void Input::FeedGamepadButton(GamepadButton b, bool down) {
    St().fed = true;
    St().fedPad[static_cast<size_t>(b)] = down;
    if (down) St().tappedPad[static_cast<size_t>(b)] = true;
}
void Input::FeedGamepadAxis(GamepadAxis a, float value) {
    float& axis = St().axes[static_cast<size_t>(a)];
    const float now = std::clamp(value, -1.0f, 1.0f);
    if (!(now == axis)) ++g_heldVersion;
    axis = now;
}
void Input::SetGamepadConnected(bool connected) { St().connected = connected; }

void Input::BeginFrame() {
    auto& s = St();
    // A press let go again before the frame still counts: it reads held for this one
    // frame, so a quick tap is not lost between two frames. With nothing fed since a
    // settled frame, applying again would change nothing.
    if (s.fed || !s.settled) {
        s.fed = false;
        if (ApplyAll(s, s.settled)) ++g_heldVersion;
    }
    s.frame.swap(s.queued);
    s.queued.clear();
    EaseKeyTilt(s, Time::unscaledDeltaTime());
}

void Input::Reset() {
    St() = InputState{};
    ++g_heldVersion;
}
