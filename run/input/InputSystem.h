#pragma once
// The driving input of a run: turns the HUD's pedal and steering buttons, the device's
// tilt or the on-screen wheel into steering (-1..1), throttle (0/1) and brake (0/1), and
// feeds them to the car every physics step. It also awards the "No Brake" tiers for
// throttle held without a break. Disabled at creation; the run switches it on and off.
//
// Keys and gamepads: the visible control set's buttons are bound to the named virtual
// controls ("Left", "Right", "Throttle", "Brake"), so a held key presses the button and
// the HUD hears it as a finger.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "run/input/DrivingInputLink.h"
#include "run/input/InputType.h"
#include "run/controller/RunScreenLinks.h"

class SteeringWheel;

class InputSystem : public DrivingInputLink, public DrivingControlsLink {
public:
    static inline Ref<InputSystem> Instance;

    // Steering buttons ramp at this rate per second (0 to full lock in 0.2 s) and the
    // released steering returns by the same factor.
    static constexpr float kSteerRate = 5.0f;
    // Tilt gain: 0.2 g of tilt is full lock.
    static constexpr float kTiltGain = 5.0f;
    // Seconds of throttle without a break for each "No Brake" tier.
    static constexpr float kNoBrakeBronze = 20.0f;
    static constexpr float kNoBrakeBronze2 = 50.0f;
    static constexpr float kNoBrakeBronze3 = 90.0f;

    // The control sets' widgets, by scene name.
    static constexpr const char* kThrottleW = "btnThrottleW";
    static constexpr const char* kBrakeW = "btnBrakeW";
    static constexpr const char* kThrottleG = "btnThrottleG";
    static constexpr const char* kBrakeG = "btnBrakeG";
    static constexpr const char* kThrottleA = "btnThrottleA";
    static constexpr const char* kBrakeA = "btnBrakeA1";
    static constexpr const char* kSteerLeft = "btnSteerLeft";
    static constexpr const char* kSteerRight = "btnSteerRight";

    InputType controllType = InputType::Keyboard;
    float motorInput = 0.0f;
    float steerInput = 0.0f;
    int32_t handBrake = 0;
    Ref<SteeringWheel> steeringWheel;   // scene data
    bool sWheelControl = false;
    Ref<GameObject> wControll, aControll, gControll;   // scene data: wheel, button and tilt sets
    bool accelInput = false;
    bool arrowInput = false;
    bool left = false, right = false;   // held steering buttons (set by the HUD)
    float accelTimer = 0.0f;
    // Configured, but the tilt steering does not use them.
    float accelSensibility = 10.0f;
    float accelSmooth = 0.5f;

    // 0 tilt, 1 buttons, 2 wheel; any other value leaves no scheme active.
    void SwitchController(int32_t i) override;
    void Accel(bool state) override;
    void Brake(bool state) override;
    void SetLeft(bool held) override { left = held; }
    void SetRight(bool held) override { right = held; }
    void SteerRelease();
    void OverUpdate() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void CountNoBrake(float dt);
    void Steer(float dt);
    // Keys hold the buttons of the set just shown.
    void BindControls(int32_t scheme) const;
};
