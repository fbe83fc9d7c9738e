#include "platform/ui/NavigationInput.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/BackAction.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/VirtualControls.h"

namespace {
// A move input and when it next repeats.
struct Repeating {
    bool held = false;
    bool armed = false;   // the press found something, so holding it repeats
    double next = 0.0;
};

// A Submit or Cancel input and the widget it holds down.
struct Pressing {
    bool held = false;
    bool pressed = false;
    bool viaButton = true;   // Cancel: the target is a cancel button, not a BackAction
    Ref<GameObject> target;
};

struct State {
    std::array<Repeating, 4> moves;   // by MoveDirection
    Repeating step;                   // next / previous
    Pressing submit, cancel;
    bool hadSelection = false;        // at the last update
    Ref<GameObject> lastSelected;
    std::vector<Ref<Button>> reachableDefaults;   // default buttons keys could reach at the last update
};

State& S() {
    static State s;
    return s;
}

constexpr const char* kMoveControls[4] = {"NavigateLeft", "NavigateUp", "NavigateRight", "NavigateDown"};

// The name is bound to a widget on the screen, which then takes the input itself.
bool LeftToBinding(const char* control) {
    GameObject* w = VirtualControls::bound(control);
    return w && w->activeInHierarchy();
}

bool HeldFree(const char* control) { return VirtualControls::held(control) && !LeftToBinding(control); }

bool StillSelectable(const GameObject* go) {
    for (Selectable* s : go->GetComponents<Selectable>())
        if (s->IsActiveAndInteractable()) return true;
    return false;
}

Selectable* SelectedNavigable() {
    GameObject* go = EventSystem::currentSelectedGameObject();
    if (!go) return nullptr;
    for (Selectable* s : go->GetComponents<Selectable>())
        if (Navigation::IsNavigable(s)) return s;
    return nullptr;
}

bool Select(Selectable* s) {
    if (!s) return false;
    EventSystem::SetSelectedGameObject(s->gameObject());
    return true;
}

// Moves the selection by `step`, or, when keys cannot work the selection, selects the
// first widget instead. False when nothing on the screen is navigable.
bool Navigate(const std::function<Selectable*(const Selectable*)>& step) {
    const Selectable* current = SelectedNavigable();
    if (!current) return Select(Navigation::First());
    Select(step(current));
    return true;
}

void Drive(Repeating& r, bool held, const std::function<bool()>& act) {
    const double now = Time::realtimeSinceStartupAsDouble();
    if (!held) {
        r.held = r.armed = false;
        return;
    }
    if (!r.held) {
        r.held = true;
        r.armed = act();
        r.next = now + NavigationInput::kRepeatDelay;
        return;
    }
    if (!r.armed || now < r.next) return;
    r.armed = act();
    r.next += NavigationInput::kRepeatInterval;
}

void Drive(Pressing& p, bool held, int pointerId, const std::function<GameObject*()>& target) {
    if (held == p.held) return;
    p.held = held;
    if (held) {
        GameObject* go = target();
        if (!go) return;
        p.pressed = true;
        p.target = go;
        EventSystem::PressObject(pointerId, go);
    } else if (p.pressed) {
        p.pressed = false;
        // Released where it was pressed: a click unless the widget went in between.
        EventSystem::ReleaseObject(pointerId, p.target.get());
        p.target = nullptr;
    }
}

GameObject* SubmitTarget() {
    if (const Selectable* current = SelectedNavigable()) return current->gameObject();
    Select(Navigation::First());
    return nullptr;
}

bool HasCancelButton(const GameObject* go) {
    for (Selectable* s : go->GetComponents<Selectable>())
        if (auto* b = dynamic_cast<Button*>(s); b && b->isCancel()) return true;
    return false;
}

// Cancel goes back on the topmost screen: a cancel button is pressed and clicked as Submit
// clicks, a BackAction runs when Cancel is let go (if its screen is still open).
void DriveCancel(Pressing& p, bool held) {
    if (held == p.held) return;
    p.held = held;
    if (held) {
        GameObject* go = Navigation::BackTarget();
        if (!go) return;
        p.pressed = true;
        p.target = go;
        p.viaButton = HasCancelButton(go);
        if (p.viaButton) EventSystem::PressObject(NavigationInput::kCancelPointer, go);
        return;
    }
    if (!p.pressed) return;
    p.pressed = false;
    GameObject* go = p.target.get();
    p.target = nullptr;
    if (p.viaButton) {
        EventSystem::ReleaseObject(NavigationInput::kCancelPointer, go);
    } else if (go && go->activeInHierarchy()) {
        const auto* back = go->GetComponent<BackAction>();
        if (back && back->isActiveAndEnabled() && back->onBack) back->onBack();
    }
}

// A default button that keys could not reach at the last update and can now (its dialog
// has just opened) takes the selection; the last marked of several.
void SelectOpenedDefault(State& s) {
    std::vector<Ref<Button>> reachable;
    Button* opened = nullptr;
    for (Button* b : Button::Defaults()) {
        if (!b->gameObject()->activeInHierarchy() || !Navigation::IsNavigable(b)) continue;
        reachable.emplace_back(b);
        if (std::find(s.reachableDefaults.begin(), s.reachableDefaults.end(), Ref<Button>(b)) == s.reachableDefaults.end())
            opened = b;
    }
    s.reachableDefaults = std::move(reachable);
    if (opened) EventSystem::SetSelectedGameObject(opened->gameObject());
}

bool Idle(const State& s) {
    for (const Repeating& r : s.moves)
        if (r.held) return false;
    return !s.step.held && !s.submit.held && !s.cancel.held;
}
}  // namespace

void NavigationInput::Update() {
    State& s = S();
    if (!s.reachableDefaults.empty() || !Button::Defaults().empty()) SelectOpenedDefault(s);
    GameObject* go = EventSystem::currentSelectedGameObject();
    // No selection now or before and no input held: nothing below would change.
    if (!go && !s.hadSelection && Idle(s) && !VirtualControls::anyHeld()) {
        s.lastSelected = nullptr;
        return;
    }
    if (go && !StillSelectable(go)) {
        EventSystem::SetSelectedGameObject(nullptr);
        go = nullptr;
    }
    // The keys stay in use when the selected widget goes with its page (OK on a message,
    // a page swapped for the next): the first widget left takes over, a frame on, once
    // the screen has settled. A selection cleared on purpose stays clear.
    const GameObject* last = s.lastSelected.get();
    if (!go && s.hadSelection && (!last || !StillSelectable(last))) Select(Navigation::First());
    s.lastSelected = EventSystem::currentSelectedGameObject();
    s.hadSelection = s.lastSelected.get() != nullptr;

    for (int i = 0; i < 4; ++i) {
        const auto dir = static_cast<MoveDirection>(i);
        Drive(s.moves[static_cast<size_t>(i)], HeldFree(kMoveControls[i]),
              [dir] { return Navigate([dir](const Selectable* from) { return Navigation::Find(from, dir); }); });
    }
    const bool next = HeldFree("NavigateNext"), previous = HeldFree("NavigatePrevious");
    const bool backwards = previous || Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    Drive(s.step, next || previous, [backwards] {
        return Navigate([backwards](const Selectable* from) { return Navigation::Next(from, backwards); });
    });
    Drive(s.submit, HeldFree("Submit"), kSubmitPointer, SubmitTarget);
    DriveCancel(s.cancel, HeldFree("Cancel"));
}

void NavigationInput::Reset() { S() = State{}; }
