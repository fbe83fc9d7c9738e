/*
 * Turns pedal, arrow, tilt and wheel state into steering, throttle and brake values for the car.
 * SwitchController picks one steering source and binds the virtual controls to that set's widgets.
 * Update then refreshes steerInput from the chosen source, and FixedUpdate hands it to Move
 * together with the pedals once the run has started. OverUpdate is a separate path that keeps the
 * pedals but drops the steering.
 */
#include "run/input/InputSystem.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/ui/VirtualControls.h"
#include "run/controller/AchievementUnlock.h"
#include "run/controller/GameController.h"
#include "run/controller/GameMgr.h"
#include "run/car/LineCarControl.h"
#include "run/input/SteeringWheel.h"

namespace {
// The widget called `name` anywhere below `root`, inactive ones included.
GameObject* FindWidget(const GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* child : root->transform()->children()) {
        // Depth first: a child's whole subtree is searched before its next sibling, so among
        // widgets sharing a name the first in that order wins.
        if (child->gameObject()->name == name) return child->gameObject();
        if (GameObject* found = FindWidget(child->gameObject(), name)) return found;
    }
    return nullptr;
}

// A null widget name, as the tilt and wheel sets have for Left and Right, unbinds the control, so
// it does not stay on a button of the previous set. A name that is not found does the same.
void BindOrRelease(const char* control, const GameObject* set, const char* widget) {
    if (GameObject* go = widget ? FindWidget(set, widget) : nullptr)
        VirtualControls::Bind(control, go);
    else
        VirtualControls::Unbind(control);
}

bool RunStarted() {
    GameMgr* mgr = GameMgr::Instance;
    if (!mgr) return false;
    std::shared_ptr<GameController> gc = mgr->GameController.lock();
    return gc && gc->start;
}
}  // namespace

void InputSystem::Awake() {
    Instance = this;
    DrivingControlsLink::current = this;
    enabled(false);
}

void InputSystem::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
    if (DrivingControlsLink::current == this) DrivingControlsLink::current = nullptr;
}

void InputSystem::Start() { controllType = InputType::Mobile; }

void InputSystem::SwitchController(int32_t i) {
    sWheelControl = false;
    accelInput = false;
    arrowInput = false;
    // This also keeps BindControls' index within its three sets. The flags are already cleared, so
    // Steer has no branch to take.
    if (i < 0 || i > 2) return;   // no scheme: the steering stays where it is
    if (wControll) wControll->SetActive(i == 2);
    if (aControll) aControll->SetActive(i == 1);
    if (gControll) gControll->SetActive(i == 0);
    accelInput = i == 0;
    arrowInput = i == 1;
    sWheelControl = i == 2;
    BindControls(i);
}

void InputSystem::BindControls(int32_t scheme) const {
    struct ControlSet {
        const GameObject* group;
        const char *throttle, *brake, *left, *right;
    };
    const ControlSet sets[3] = {
        {gControll, kThrottleG, kBrakeG, nullptr, nullptr},
        {aControll, kThrottleA, kBrakeA, kSteerLeft, kSteerRight},
        {wControll, kThrottleW, kBrakeW, nullptr, nullptr},
    };
    const ControlSet& s = sets[scheme];
    BindOrRelease("Throttle", s.group, s.throttle);
    BindOrRelease("Brake", s.group, s.brake);
    BindOrRelease("Left", s.group, s.left);
    BindOrRelease("Right", s.group, s.right);
}

void InputSystem::Accel(bool state) { motorInput = state ? 1.0f : 0.0f; }

void InputSystem::Brake(bool state) {
    handBrake = state ? 1 : 0;
    if (lineCarControl) lineCarControl->OnBrakeSkid(state);
}

void InputSystem::SteerRelease() {
    if (controllType == InputType::Mobile) steerInput = 0.0f;
}

void InputSystem::OverUpdate() {
    if (lineCarControl) lineCarControl->Move(0.0f, motorInput, handBrake);
}

void InputSystem::Update() {
    const float dt = Time::deltaTime();
    CountNoBrake(dt);
    Steer(dt);
}

void InputSystem::CountNoBrake(float dt) {
    // The count is of throttle held without a break; the brake pedal plays no part.
    if (motorInput != 0.0f)
        accelTimer += dt;
    else
        accelTimer = 0.0f;
    // Tiers nest: at 60 s Bronze2 and Bronze are both requested, and again each frame until the
    // throttle is released.
    if (accelTimer <= kNoBrakeBronze) return;
    if (accelTimer > kNoBrakeBronze2) {
        if (accelTimer > kNoBrakeBronze3) AchievementUnlock::Unlock("No Brake - Bronze3");
        AchievementUnlock::Unlock("No Brake - Bronze2");
    }
    AchievementUnlock::Unlock("No Brake - Bronze");
}

void InputSystem::Steer(float dt) {
    if (accelInput) {
        steerInput = Mathf::Clamp(kTiltGain * Input::acceleration().x, -1.0f, 1.0f);
    } else if (sWheelControl) {
        // With f at 1, a wheel turned 90 of a maximum 180 steers 0.5.
        if (steeringWheel) steerInput = steeringWheel->f * steeringWheel->wheelAngle / steeringWheel->maximumSteeringAngle;
    } else if (arrowInput) {
        // A button first drops the steering to its own side's centre, then ramps to lock.
        if (left) steerInput = Mathf::Clamp(steerInput - kSteerRate * dt, -1.0f, 0.0f);
        // From -0.6 with dt 0.02, the first frame gives 0 and the next 0.1. With both arrows held
        // this line runs last, so the result is never negative.
        if (right) steerInput = Mathf::Clamp(steerInput + kSteerRate * dt, 0.0f, 1.0f);
        if (left || right) return;
        // At dt 0.02 each frame keeps 90 percent: 1, 0.9, 0.81. From dt 0.2 upward the factor is 1
        // and the steering lands on centre at once.
        steerInput = Mathf::Lerp(steerInput, 0.0f, Mathf::Clamp01(kSteerRate * dt));
    }
}

void InputSystem::FixedUpdate() {
    if (!lineCarControl) return;
    // Before the countdown has ended the car only rolls at its least speed.
    if (RunStarted())
        lineCarControl->Move(steerInput, motorInput, handBrake);
    else
        lineCarControl->Move(0.0f, 0.0f, 0);
}
