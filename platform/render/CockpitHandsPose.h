#pragma once
// Cockpit hands: "steer" (-1..1) turns the steering wheel about its column (its local z)
// and carries both hands round the rim with it; "shiftgear" (0..1) moves the right hand
// over to the gear lever. Steering right turns the wheel clockwise as the driver sees it.
// A hand's sleeve (a child bone whose -z leads from the wrist to the elbow) stays aimed at
// where its elbow was at rest and stretches along its z to reach it, so the forearms keep
// leading down out of view wherever the hands go.
#include "platform/render/ProceduralPose.h"

class CockpitHandsPose : public ProceduralPose {
public:
    std::string steerParameter = "steer";
    std::string shiftParameter = "shiftgear";

    Ref<Transform> wheel, leftHand, rightHand, gearLever;
    std::string wheelName = "SteeringWheel", leftHandName = "LeftHand", rightHandName = "RightHand",
                gearLeverName = "GearLever", sleeveName = "Sleeve";

    float maxWheelAngle = 120.0f;            // degrees at full lock
    Vector3 gearGripOffset{0, 0.05f, 0};     // where the hand rests relative to the lever
    float forearmLength = 0.28f;             // wrist to elbow along a sleeve's -z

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
    // A sleeve's elbow and its up in this object's frame, its reach to the elbow and its
    // length along z at rest.
    struct Arm {
        Ref<Transform> sleeve;
        Vector3 elbow, up;
        float reach = 0, scaleZ = 1;
        void Capture(const Transform& frame, Transform* hand, const std::string& name, float length);
        void Aim(const Transform& frame) const;
    };
    Arm leftArm_, rightArm_;
};
