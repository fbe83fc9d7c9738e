#pragma once
// A rider on a bike: "steer" (-1..1) leans the body into the turn, "danger" (0..1)
// braces (body tucks forward, head ducks), "reversing" (0..1) turns the head to look
// back, "shifting" (0..1) lifts the left foot to the shifter.
#include "platform/render/ProceduralPose.h"

class RiderPose : public ProceduralPose {
public:
    std::string steerParameter = "steer";
    std::string shiftingParameter = "shifting";
    std::string dangerParameter = "danger";
    std::string reversingParameter = "reversing";

    Ref<Transform> body, head, leftFoot;
    std::string bodyName = "Body", headName = "Head", leftFootName = "LeftFoot";

    float maxLean = 25.0f;       // degrees of roll at full steer
    float braceAngle = 20.0f;    // degrees the body pitches forward in danger
    float headTurn = 70.0f;      // degrees the head turns when reversing
    float footLift = 0.08f;      // metres the foot rises to shift

protected:
    void CaptureRest() override;
    void ApplyPose(const Animator& a) override;

private:
    Quaternion bodyRest_, headRest_;
    Vector3 footRest_;
};
