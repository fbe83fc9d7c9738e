#pragma once
// The garage's orbit camera. It circles `targetObject` at `currentDistance`, turned by
// drags (Drag, fed by DragCamera) and, after `rotateOnOff` seconds without one, by a slow
// idle turn that ramps up. In paint mode (SetTarget) it leaves the orbit and eases onto
// the `bodyColor` view of the car's body instead.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class CameraRotate : public MonoBehaviour {
public:
    Ref<Transform> targetObject;    // the point orbited; a "Cam Target" ahead of the camera when unset
    float averageDistance = 5;      // orbit distance, m
    float currentDistance = 5;
    float xSpeed = 200, ySpeed = 200;   // drag sensitivity
    int32_t yMinLimit = -80, yMaxLimit = 80;   // pitch limits, degrees
    float zoomDampening = 5;        // rotation smoothing
    float rotateOnOff = 1;          // s without a drag before the idle turn (0 or less: never)
    float xDeg = 0, yDeg = 0;       // yaw and pitch, degrees
    Quaternion rotation, currentRotation, desiredRotation;
    Vector3 position;               // where the camera is put
    float idleTimer = 0;            // s since the last drag
    float idleSmooth = 0;           // idle-turn ramp, 0 … 1
    float offsetX = 0, offsetY = 0; // scene data: sideways and vertical offset of the camera, m
    bool setTarget = false;         // paint mode
    Ref<Transform> target;          // the view the paint mode eases onto
    Vector3 dir;                    // the offset kept from the orbit point in paint mode
    Ref<Transform> bodyColor;       // scene data: the paint mode's view of the body
    bool drag = false;              // a finger is on the screen (set by DragCamera)

    // Turns the orbit by a pointer movement of (x, y) pixels; ignored in paint mode.
    void Drag(float x, float y);
    void SetTarget();
    void ClearTarget();
    void Show();
    void Hide();

    void Start() override;
    void LateUpdate() override;

private:
    void Place();
    void ClampPitch();
};
