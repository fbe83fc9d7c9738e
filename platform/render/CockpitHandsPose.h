#pragma once
// Cockpit hands: "steer" (-1..1) turns the steering wheel about its column (its local z)
// and carries both hands round the rim with it; "shiftgear" (0..1) moves the right hand
// over to the gear lever. Steering right turns the wheel clockwise as the driver sees it.
#include "platform/render/ProceduralPose.h"

class CockpitHandsPose : public ProceduralPose {
public:
    std::string steerParameter = "steer";
    std::string shiftParameter = "shiftgear";

    Ref<Transform> wheel, leftHand, rightHand, gearLever;
    std::string wheelName = "SteeringWheel", leftHandName = "LeftHand", rightHandName = "RightHand",
                gearLeverName = "GearLever";

    float maxWheelAngle = 120.0f;            // degrees at full lock
    Vector3 gearGripOffset{0, 0.05f, 0};     // where the hand rests relative to the lever

protected:
    void CaptureRest() override;
    void ApplyPose(const Animator& a) override;

private:
    // What the last pose was made from. The bones hang below this object and only the pose
    // moves them, so while these hold they are still where it put them, however the car moves.
    struct Posed {
        float steer = 0, shift = 0, maxWheelAngle = 0;
        Vector3 gearGripOffset;
        const Transform *wheel = nullptr, *leftHand = nullptr, *rightHand = nullptr, *gearLever = nullptr;
        bool operator==(const Posed&) const = default;
    };
    Posed posed_;
    bool hasPosed_ = false;

    Quaternion wheelRest_;
    // Hand poses in the wheel's frame at rest.
    Vector3 leftOnWheel_, rightOnWheel_;
    Quaternion leftRotOnWheel_, rightRotOnWheel_;
};
